# SPDX-License-Identifier: GPL-3.0-or-later
"""quarzel.read_units against quarzel-cli batch: the same table read the same
way. Run by CTest as test_quarzel.py is."""

import csv
import io
import math
import os
import subprocess
import tempfile
import unittest

import numpy

import quarzel

CLI = os.environ["QUARZEL_CLI"]
EXAMPLES = os.environ["QUARZEL_EXAMPLES"]
UNITS = os.path.join(EXAMPLES, "units.csv")


class ReadUnitsTest(unittest.TestCase):
    def test_columns_equal_the_command_lines_inputs(self):
        table = quarzel.read_units(UNITS)
        run = subprocess.run([CLI, "batch", UNITS, "--out", "-"], capture_output=True)
        self.assertEqual(run.returncode, 1, run.stderr)
        rows = list(csv.DictReader(io.StringIO(run.stdout.decode())))
        self.assertEqual(len(rows), len(table["name"]))
        for key, column in (("sigci (MPa)", "sigci"), ("gsi", "gsi"), ("mi", "mi"), ("d", "d"),
                            ("gamma (MN/m3)", "gamma"), ("height (m)", "height")):
            self.assertEqual(table[column].dtype, numpy.float64)
            self.assertEqual([float(r[key]) for r in rows], list(table[column]), column)
        self.assertEqual([r["name"] for r in rows], table["name"])
        self.assertEqual([r["borehole"] for r in rows], table["borehole"])
        self.assertEqual(list(table["application"]), [0, 0, 1, 2, 3, 0])
        self.assertTrue(math.isnan(table["sig3max"][0]))
        self.assertEqual(table["sig3max"][4], 2.5)
        # Reading checks no range: the status is the reader's alone.
        self.assertEqual(table["status"], [""] * 6)

    def test_python_and_the_command_line_give_the_same_numbers(self):
        # The batch window writes its results with the command line's writer
        # (tests/batchui), so this ties the three forms together.
        results = quarzel.analyse_table(quarzel.read_units(UNITS))
        run = subprocess.run([CLI, "batch", UNITS, "--out", "-"], capture_output=True)
        rows = list(csv.DictReader(io.StringIO(run.stdout.decode())))
        self.assertEqual([r["status"] for r in rows], list(results["status"]))
        self.assertEqual(sum(1 for r in rows if r["status"]), 1)
        for name, unit in (("mb", ""), ("s", ""), ("a", ""), ("c", "MPa"), ("phi", "degrees"), ("sigt", "MPa"),
                           ("sigc", "MPa"), ("sigcm", "MPa"), ("Em", "MPa"), ("sig3max", "MPa")):
            key = "%s (%s)" % (name, unit) if unit else name
            for row, value in zip(rows, results[name]):
                if row["status"]:
                    self.assertTrue(math.isnan(value), name)
                    continue
                # 17 significant digits read back give the very same double.
                self.assertEqual(float(row[key]), value, "%s of %s" % (name, row["name"]))

    def test_refused_rows_and_unreadable_tables(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "units.csv")
            with open(path, "w") as f:
                f.write("name;sigci;gsi;mi\nA;1,5;50;10\nB;30;50\n")
            table = quarzel.read_units(path)
            self.assertTrue(table["status"][0].startswith('sigci: "1,5" is not a number.'))
            self.assertEqual(table["status"][1], "the row has 3 fields; the header has 4.")
            self.assertTrue(math.isnan(table["sigci"][0]))
            self.assertEqual(quarzel.read_units(path, decimal_comma=True)["sigci"][0], 1.5)
            with open(path, "w") as f:
                f.write("sigci,gsi\n30,50\n")
            with self.assertRaisesRegex(ValueError, 'the table has no column "mi"'):
                quarzel.read_units(path)
            with self.assertRaises(FileNotFoundError):
                quarzel.read_units(os.path.join(folder, "missing.csv"))


if __name__ == "__main__":
    unittest.main()
