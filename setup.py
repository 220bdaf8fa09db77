# SPDX-License-Identifier: GPL-3.0-or-later
"""The wheel of the Python module quarzel: the core, the uncertainty, estimates
and batch libraries and the bindings, built by CMake without the desktop
program (no Qt). The extension is the package's __init__, so the module keeps
its one name, quarzel, and its stubs and py.typed sit beside it.

    python3 -m build --wheel --no-isolation

builds in build/wheel (a CMake build folder of its own). With
QUARZEL_CMAKE_BUILD_DIR naming a configured build folder, the module is built
there instead (up to date: nothing to do), and its files are taken from it."""

import os
import re
import shutil
import subprocess
import sys
import sysconfig
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

SOURCE = Path(__file__).resolve().parent
BUILD = Path(os.environ.get("QUARZEL_CMAKE_BUILD_DIR") or SOURCE / "build" / "wheel").resolve()


def project_version():
    """The version of the CMake project, the one home of it."""
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    found = re.search(r"project\(\s*Quarzel\s+VERSION\s+([0-9.]+)", text)
    if not found:
        sys.exit("setup.py: no project(Quarzel VERSION ...) in CMakeLists.txt")
    return found.group(1)


def jobs():
    """The parallel jobs of the build: JOBS when set (the machine may be shared), else every core."""
    return os.environ.get("JOBS") or str(os.cpu_count() or 1)


class CMakeBuild(build_ext):
    """Builds the quarzel_python target with CMake and puts the module, its
    stubs and py.typed where the wheel takes them from."""

    def build_extension(self, ext):
        if not (BUILD / "CMakeCache.txt").exists():
            subprocess.run(["cmake", "-S", str(SOURCE), "-B", str(BUILD), "-DCMAKE_BUILD_TYPE=Release",
                            "-DQUARZEL_BUILD_GUI=OFF", "-DQUARZEL_BUILD_TESTS=OFF",
                            f"-DPython3_EXECUTABLE={sys.executable}"], check=True)
        subprocess.run(["cmake", "--build", str(BUILD), "--target", "quarzel_python", "-j", jobs()], check=True)
        # The module as this interpreter imports it (its ABI in the name).
        built = BUILD / "python" / ("quarzel" + sysconfig.get_config_var("EXT_SUFFIX"))
        if not built.is_file():
            sys.exit(f"setup.py: {built} was not built: {BUILD} is configured for another Python")
        target = Path(self.get_ext_fullpath(ext.name))
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(built, target)
        for name in ("__init__.pyi", "py.typed"):
            shutil.copyfile(SOURCE / "python" / "quarzel" / name, target.parent / name)


# setuptools' own work files go under the CMake build folder, never into the sources.
WORK = BUILD / "setuptools"
WORK.mkdir(parents=True, exist_ok=True)

setup(
    name="quarzel",
    version=project_version(),
    description="Rock-mass strength with the generalised Hoek-Brown criterion",
    license="GPL-3.0-or-later",
    classifiers=[
        "License :: OSI Approved :: GNU General Public License v3 or later (GPLv3+)",
        "Programming Language :: C++",
        "Programming Language :: Python :: 3",
        "Topic :: Scientific/Engineering",
        "Typing :: Typed",
    ],
    python_requires=">=3.9",
    install_requires=["numpy"],
    ext_modules=[Extension("quarzel.__init__", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
    zip_safe=False,
    options={"build": {"build_base": str(WORK / "build")}, "egg_info": {"egg_base": str(WORK)},
             "bdist_wheel": {"bdist_dir": str(WORK / "bdist")}},
)
