# SPDX-License-Identifier: GPL-3.0-or-later
"""Costs of the Python module beside their floors, as ratios.

Run with the module on the path, e.g.
    PYTHONPATH=build/release/python python3 bench/bench_python.py [--old PATH]
--old PATH measures a second build's module (another tree's build/.../python) in a
child process in the same run, so that the two can be read side by side.

Each line gives the best of several repeats, in microseconds, and its ratio to
the floor beside it: envelope(n) against NumPy computing the same formulas into
an n x 4 array, and quarzel.Analysis(...) against building a small Python
object with the same four arguments.
"""

import argparse
import json
import os
import subprocess
import sys
import timeit


def best(statement, number, repeat=7):
    return min(timeit.repeat(statement, number=number, repeat=repeat)) / number * 1e6


def numpy_envelope(numpy, a, n):
    # The envelope's formulas in NumPy, one power a point: T^(a-1) = T^a / T.
    sigci, mb, s, ea = a.sigci, a.mb, a.s, a.a
    start = -sigci * s / mb
    step = (a.sig3max - start) / (n - 1)
    table = numpy.empty((n, 4))
    x = numpy.arange(1, n) * step + start
    t = x * mb / sigci + s
    ta = t ** ea
    S = x + sigci * ta
    d = 1 + ea * mb * (ta / t)
    q = 1 / (d + 1)
    table[0] = (start, 0, start, 0)
    table[1:, 0] = x
    table[1:, 1] = S
    table[1:, 2] = (S + x) / 2 - (S - x) / 2 * (d - 1) * q
    table[1:, 3] = (S - x) * numpy.sqrt(d) * q
    return table


def measure():
    import numpy
    import quarzel

    a = quarzel.Analysis(150, 65, 32, 0, application=1)
    n = 1000000
    results = {
        "envelope(1e6)": best(lambda: a.envelope(n), 5),
        "numpy floor envelope(1e6)": best(lambda: numpy_envelope(numpy, a, n), 5),
        "Analysis(...)": best(lambda: quarzel.Analysis(150, 65, 32, 0), 20000),
        "floor: a Python object": best(lambda: argparse.Namespace(sigci=150, gsi=65, mi=32, d=0), 20000),
    }
    return results


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--old", help="the python folder of a build to measure beside this one")
    parser.add_argument("--json", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.json:
        print(json.dumps(measure()))
        return
    runs = [("this", os.environ.get("PYTHONPATH", ""))]
    if args.old:
        runs.insert(0, ("old", args.old))
    table = {}
    for name, path in runs:
        env = dict(os.environ, PYTHONPATH=path)
        out = subprocess.run([sys.executable, __file__, "--json"], env=env, check=True, capture_output=True, text=True)
        table[name] = json.loads(out.stdout)
    rows = list(table[runs[0][0]].keys())
    print("%-28s" % "" + "".join("%14s" % name for name, _ in runs))
    for row in rows:
        print("%-28s" % row + "".join("%12.2f us" % table[name][row] for name, _ in runs))
    for name, _ in runs:
        t = table[name]
        print("%s: envelope(1e6) / NumPy %.2f, Analysis(...) %.2f us" %
              (name, t["envelope(1e6)"] / t["numpy floor envelope(1e6)"], t["Analysis(...)"]))


if __name__ == "__main__":
    main()
