#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of quarzel-cli, driven as bash drives it: COMP_WORDS and
# COMP_CWORD set, the completion function called, COMPREPLY compared.
#   CompletionTest.sh COMPLETION_FILE QUARZEL_CLI
set -uo pipefail
completion=$(realpath "$1") cli=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch rock.qzl tests.csv units.txt lab.cvx notes.md picture.png
mkdir figures

failures=0
# complete_line "EXPECTED" WORD...: completes the last word of the line; EXPECTED
# is the completions sorted, separated by spaces.
complete_line() {
  local expected=$1
  shift
  local got
  got=$(bash --norc --noprofile -c '
    source "$1" || exit 1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    _quarzel_cli
    printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | tr "\n" " "' _ "$completion" "$@")
  got=${got% }
  if [[ $got != "$expected" ]]; then
    echo "FAIL: quarzel-cli ${*:2}<Tab>: expected \"$expected\", got \"$got\""
    failures=$((failures + 1))
  fi
}

# Commands, options, the words an option takes, files by their extension.
complete_line "render report" quarzel-cli re
complete_line "render" quarzel-cli ren
complete_line "--help --version" quarzel-cli --
complete_line "--plot" quarzel-cli render rock.qzl --plo
complete_line "--points" quarzel-cli envelope rock.qzl --po
complete_line "both principal shear" quarzel-cli render rock.qzl --plot ""
complete_line "csv" quarzel-cli report rock.qzl --format=c
complete_line "pdf png" quarzel-cli render rock.qzl --format p
complete_line "csv json text" quarzel-cli compute --format ""
complete_line "figures rock.qzl" quarzel-cli report ""
complete_line "figures lab.cvx rock.qzl tests.csv units.txt" quarzel-cli fit ""
complete_line "figures tests.csv units.txt" quarzel-cli batch ""
complete_line "figures tests.csv" quarzel-cli batch units.txt --out ""
complete_line "figures" quarzel-cli batch units.txt --out r.csv --qzl-dir ""
complete_line "figures picture.png" quarzel-cli render rock.qzl --out ""
complete_line "" quarzel-cli compute --gsi ""
complete_line "" quarzel-cli nosuchcommand --p

# Every command and option of the program's help is offered.
help=$("$cli" --help)
for command in $(sed -n 's/^\(usage:\)\? *quarzel-cli \([a-z][a-z]*\).*/\2/p' <<<"$help" | sort -u); do
  complete_line "$command" quarzel-cli "$command"
done
complete_line "--mohr" quarzel-cli render rock.qzl --moh
complete_line "--decimal-comma" quarzel-cli batch units.txt --dec

if ((failures > 0)); then
  echo "$failures completion case(s) failed"
  exit 1
fi
echo "all completion cases passed"
