#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages written at build time: gzipped without a name or time stamp
# (gzip -n), and, read with man where it is installed, the page of the program
# with its name line, its version and its commands.
#   ManPageTest.sh MAN_DIR PROGRAM:WORD... ...
set -uo pipefail
man_dir=$1
shift
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for entry in "$@"; do
  IFS=: read -r -a part <<<"$entry"
  program=${part[0]}
  name=$(basename "$program")
  page="$man_dir/$name.1.gz"
  [[ -f $page ]] || { fail "$page was not written"; continue; }
  gzip -t "$page" || fail "$page is not gzip"
  # Bytes 3 to 7 of a gzip header: the flags (FNAME 0x08) and the time stamp.
  header=$(od -An -tx1 -j3 -N5 "$page" | tr -d ' \n')
  [[ $header == 0000000000 ]] || fail "$page keeps a name or a time stamp (header $header)"
  if ! command -v man >/dev/null || ! command -v col >/dev/null; then
    echo "man or col is not installed: the pages' text is not checked"
    continue
  fi
  text=$(MANWIDTH=100 man -l "$page" 2>&1 | col -b)
  version=$("$program" --version | head -n1)
  for want in "$name - " SYNOPSIS "${version##* }" "--help" "${part[@]:1}"; do
    grep -qF -e "$want" <<<"$text" || fail "man -l $page does not show \"$want\""
  done
done
((failures == 0)) || exit 1
echo "manual pages checked"
