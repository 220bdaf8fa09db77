# SPDX-License-Identifier: GPL-3.0-or-later
"""The wheel: built with `python3 -m build` from the sources (the module taken
from this build folder, already built), installed with pip, offline, into a
fresh virtual environment that sees the system's NumPy, and the module's tests
run there with the installed package instead of the build folder's module.
Run by CTest with the interpreter the module was built for."""

import email.parser
import os
import subprocess
import sys
import tempfile
import unittest
import zipfile
from pathlib import Path

SOURCE = Path(os.environ["QUARZEL_SOURCE_DIR"])
BUILD = Path(os.environ["QUARZEL_BUILD_DIR"])
VERSION = os.environ["QUARZEL_VERSION"]
TESTS = Path(__file__).resolve().parent


def run(*command, **options):
    """Runs a command; its output becomes the failure message when it fails."""
    done = subprocess.run([str(c) for c in command], capture_output=True, text=True, **options)
    if done.returncode != 0:
        raise AssertionError(f"{' '.join(map(str, command))} failed ({done.returncode}):\n{done.stdout}\n{done.stderr}")
    return done.stdout


class Wheel(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        root = Path(cls.folder.name)
        # The module's tests drop to an unprivileged user, who must reach the
        # environment's interpreter.
        root.chmod(0o755)
        environment = dict(os.environ, QUARZEL_CMAKE_BUILD_DIR=str(BUILD))
        environment.pop("PYTHONPATH", None)
        run(sys.executable, "-m", "build", "--wheel", "--no-isolation", "--outdir", root / "dist", SOURCE,
            env=environment, cwd=root)
        wheels = list((root / "dist").glob("*.whl"))
        assert len(wheels) == 1, wheels
        cls.wheel = wheels[0]
        cls.venv = root / "venv"
        run(sys.executable, "-m", "venv", "--system-site-packages", cls.venv)
        cls.python = cls.venv / "bin" / "python"
        run(cls.python, "-m", "pip", "install", "--no-index", "--disable-pip-version-check", cls.wheel,
            env=environment)
        cls.environment = environment

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_wheel_holds_the_typed_package_and_its_metadata(self):
        with zipfile.ZipFile(self.wheel) as wheel:
            names = wheel.namelist()
            info = next(n for n in names if n.endswith(".dist-info/METADATA"))
            metadata = email.parser.Parser().parsestr(wheel.read(info).decode())
        self.assertEqual(metadata["Name"], "quarzel")
        self.assertEqual(metadata["Version"], VERSION)
        self.assertEqual(metadata["License"], "GPL-3.0-or-later")
        self.assertIn("Hoek-Brown", metadata["Summary"])
        self.assertEqual(metadata.get_all("Requires-Dist"), ["numpy"])
        for name in ("quarzel/__init__.pyi", "quarzel/py.typed"):
            self.assertIn(name, names)
        self.assertTrue(any(n.startswith("quarzel/__init__.") and n.endswith(".so") for n in names), names)
        # Nothing of the desktop program: no Qt library is linked.
        self.assertTrue(self.wheel.name.startswith(f"quarzel-{VERSION}-cp"), self.wheel.name)

    def test_installed_package_imports_from_the_environment(self):
        out = run(self.python, "-c", "import quarzel, importlib.metadata as m; "
                  "print(quarzel.__file__); print(quarzel.__version__); print(m.version('quarzel'))",
                  env=self.environment, cwd=self.folder.name)
        where, version, installed = out.split("\n")[:3]
        self.assertTrue(Path(where).is_relative_to(self.venv), where)
        self.assertEqual(version, VERSION)
        self.assertEqual(installed, VERSION)
        linked = run("ldd", where)
        self.assertNotIn("libQt", linked)

    def test_module_tests_pass_with_the_installed_package(self):
        for test in ("test_quarzel.py", "test_read_units.py"):
            with self.subTest(test=test):
                run(self.python, TESTS / test, env=self.environment, cwd=self.folder.name)


if __name__ == "__main__":
    unittest.main()
