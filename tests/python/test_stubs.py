# SPDX-License-Identifier: GPL-3.0-or-later
"""The module's type stubs against the module itself, with mypy's stubtest:
every function, class and attribute of the one is in the other. Skipped
(exit status 77) where mypy is not installed."""

import importlib.util
import os
import subprocess
import sys
import tempfile

if importlib.util.find_spec("mypy") is None:
    print("mypy is not installed: the stubs are not checked")
    sys.exit(77)

# The folder that holds the stubs as the installed package has them: quarzel/__init__.pyi.
stubs = os.environ["QUARZEL_STUB_DIR"]
allowlist = os.path.join(os.path.dirname(os.path.abspath(__file__)), "stubtest-allowlist")
# Run in a folder of its own: mypy leaves its cache in the working folder.
with tempfile.TemporaryDirectory() as folder:
    environment = dict(os.environ, MYPYPATH=stubs)
    done = subprocess.run([sys.executable, "-m", "mypy.stubtest", "--allowlist", allowlist, "quarzel"],
                          env=environment, cwd=folder)
sys.exit(done.returncode)
