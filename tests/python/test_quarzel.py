"""The Python module against quarzel-cli: the same core must give the same
bytes. Run by CTest with the interpreter the module was built for, the
module's folder on PYTHONPATH and the paths below in the environment."""

import locale
import math
import os
import subprocess
import tempfile
import unittest

import numpy

import quarzel

CLI = os.environ["QUARZEL_CLI"]
DATA = os.environ["QUARZEL_TEST_DATA"]
EXAMPLES = os.environ["QUARZEL_EXAMPLES"]


def cli(*args):
    """quarzel-cli's standard output as bytes; fails the test on a bad status."""
    env = dict(os.environ, LC_ALL="de_DE.UTF-8")
    run = subprocess.run([CLI, *args], capture_output=True, env=env)
    if run.returncode != 0:
        raise AssertionError(f"quarzel-cli {' '.join(args)}: {run.stderr.decode()}")
    return run.stdout


def compute_args(sigci, gsi, mi, d, units=0, application=0, **more):
    args = ["compute", "--sigci", repr(sigci), "--gsi", repr(gsi), "--mi", repr(mi), "--d", repr(d),
            "--units", str(units), "--application", str(application)]
    for name, value in more.items():
        args += ["--" + name, repr(value)]
    return args


# sigci, GSI, mi, D, units, application and what else the analysis takes.
ANALYSES = [
    ((30, 50, 10, 0), {}),
    ((80, 65, 25, 0.3), {"application": 1}),
    ((80, 65, 25, 0.3), {"application": 1, "gamma": 0.027, "height": 400}),
    ((2000, 40, 7, 0.7), {"units": 1, "application": 2, "gamma": 0.16, "height": 120}),
    ((12.5, 85, 32, 1), {"units": 2, "application": 3, "sig3max": 3.25}),
    ((45, 5, 5, 0), {"application": 3}),
    ((250, 100, 40, 0.05), {}),
]


class AgainstTheCommandLine(unittest.TestCase):
    def test_reports_and_values(self):
        for inputs, more in ANALYSES:
            with self.subTest(inputs=inputs, more=more):
                a = quarzel.Analysis(*inputs, **more)
                expected = cli(*compute_args(*inputs, **more))
                self.assertEqual(a.report().encode("latin-1"), expected)
                # Every attribute is the number the report rounds.
                lines = dict(line.strip().split("\t")[:2] for line in expected.decode().splitlines()
                             if line.startswith("\t"))
                for name, attribute in [("mb", "mb"), ("s", "s"), ("a", "a"), ("sigt", "sigt"), ("sigc", "sigc"),
                                        ("sigcm", "sigcm"), ("Em", "em"), ("sig3max", "sig3max"), ("c", "c"),
                                        ("phi", "phi")]:
                    self.assertEqual("%g" % getattr(a, attribute), lines[name], name)

    def test_file_and_envelope(self):
        with tempfile.TemporaryDirectory() as folder:
            for number, (inputs, more) in enumerate(ANALYSES):
                with self.subTest(inputs=inputs, more=more):
                    written = os.path.join(folder, f"cli{number}.qzl")
                    cli(*compute_args(*inputs, **more), "--out", written)
                    saved = os.path.join(folder, f"py{number}.qzl")
                    a = quarzel.Analysis(*inputs, **more)
                    a.save(saved)
                    with open(written, "rb") as w, open(saved, "rb") as s:
                        self.assertEqual(s.read(), w.read())
                    # The envelope to the last digit.
                    text = cli("envelope", written, "--points", "57").decode()
                    expected = numpy.array([[float(x) for x in line.split("\t")] for line in text.splitlines()])
                    envelope = a.envelope(57)
                    self.assertEqual(envelope.shape, (57, 4))
                    self.assertEqual(envelope.dtype, numpy.float64)
                    self.assertTrue(numpy.array_equal(envelope, expected))

    def test_locale_of_the_caller_does_not_matter(self):
        previous = locale.setlocale(locale.LC_ALL)
        try:
            locale.setlocale(locale.LC_ALL, "de_DE.UTF-8")
        except locale.Error:
            self.skipTest("no de_DE.UTF-8 locale")
        try:
            self.assertIn("\tc\t1.49414\tMPa\r\n", quarzel.Analysis(30, 50, 10, 0).report())
        finally:
            locale.setlocale(locale.LC_ALL, previous)


class Files(unittest.TestCase):
    def test_round_trip_of_every_example(self):
        with tempfile.TemporaryDirectory() as folder:
            for name in sorted(os.listdir(EXAMPLES)):
                if not name.endswith(".qzl"):
                    continue
                with self.subTest(name=name):
                    original = quarzel.read(os.path.join(EXAMPLES, name))
                    first = os.path.join(folder, "first.qzl")
                    original.save(first)
                    again = quarzel.read(first)
                    second = os.path.join(folder, "second.qzl")
                    again.save(second)
                    with open(first, "rb") as f, open(second, "rb") as s:
                        self.assertEqual(f.read(), s.read())
                    self.assertEqual(again.report(), original.report())
                    self.assertEqual(again.lab_data, original.lab_data)
                    self.assertEqual(again.title, original.title)
                    self.assertEqual(cli("report", first).decode("latin-1"), original.report())

    def test_lab_pairs_and_title(self):
        lab = quarzel.read(os.path.join(EXAMPLES, "sandstone-lab.qzl"))
        self.assertEqual(lab.title, "Sandstone with triaxial tests")
        self.assertEqual(lab.lab_data, [(0, 92), (2.5, 118), (5, 141), (10, 178), (15, 209), (20, 238)])
        self.assertEqual((lab.sigci, lab.gsi, lab.mi, lab.d, lab.units, lab.application), (95, 55, 17, 0, 0, 0))
        self.assertEqual(quarzel.Analysis(30, 50, 10, 0).lab_data, [])

    def test_title_in_an_older_code_page(self):
        # Windows-1252 bytes are shown as the program shows them and written back unchanged.
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "old.qzl")
            with open(os.path.join(EXAMPLES, "granite-tunnel.qzl"), "rb") as f:
                lines = f.read().split(b"\n")
            lines[1] = b"Project Title: M\xfchlbach 45\xb0 \x80 \x81"
            with open(source, "wb") as f:
                f.write(b"\n".join(lines))
            a = quarzel.read(source)
            self.assertEqual(a.title, "M\u00fchlbach 45\u00b0 \u20ac \x81")
            copy = os.path.join(folder, "copy.qzl")
            a.save(copy)
            with open(copy, "rb") as f:
                self.assertEqual(f.read().split(b"\n")[1], lines[1])

    def test_failures(self):
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaisesRegex(OSError, "^cannot open .*/missing.qzl: No such file or directory$"):
                quarzel.read(os.path.join(folder, "missing.qzl"))
            with self.assertRaisesRegex(OSError, "^cannot open .*: Is a directory$"):
                quarzel.read(folder)
            with self.assertRaisesRegex(OSError, "^cannot write "):
                quarzel.Analysis(30, 50, 10, 0).save(folder)
            # Values read from files are not checked on the way in.
            cases = [("sigci: 30\n", "sigci: -5\n", ": the analysis has values that are not finite: Em -?nan$"),
                     ("Fit Type: 0\n", "Fit Type: 7\n", ": the analysis has an application outside 0 to 3: no report$")]
            for line, replacement, message in cases:
                with self.subTest(replacement=replacement):
                    bad = os.path.join(folder, "bad.qzl")
                    quarzel.Analysis(30, 50, 10, 0).save(bad)
                    with open(bad) as f:
                        text = f.read()
                    self.assertIn(line, text)
                    with open(bad, "w") as f:
                        f.write(text.replace(line, replacement))
                    with self.assertRaisesRegex(ValueError, message):
                        quarzel.read(bad)


class LabData(unittest.TestCase):
    def test_fit_as_the_command_line(self):
        path = os.path.join(DATA, "cli-five-tests.csv")
        pairs, units = quarzel.read_lab_file(path)
        self.assertEqual(units, 0)
        self.assertEqual(pairs, [(0, 95), (2, 130), (5, 160), (10, 205), (15, 240)])
        mi, sigci = quarzel.fit_lab_data(pairs)
        expected = dict(line.split("\t") for line in cli("fit", path).decode().splitlines())
        self.assertEqual(mi, float(expected["mi"]))
        self.assertEqual(sigci, float(expected["sigci"]))
        # An (n, 2) array serves as well as a list of pairs.
        self.assertEqual(quarzel.fit_lab_data(numpy.array(pairs)), (mi, sigci))

    def test_units_of_a_corevex_file(self):
        path = os.path.join(DATA, "lab-psi.cvx")
        converted, units = quarzel.read_lab_file(path, units=0)
        self.assertEqual(units, 0)
        own, own_units = quarzel.read_lab_file(path, units=0, convert=False)
        self.assertEqual(own_units, 2)  # psi data come in ksi
        self.assertEqual(len(own), len(converted))
        for (s3, s1), (c3, c1) in zip(own, converted):
            self.assertAlmostEqual(c3, s3 * 6.894757293178307, delta=1e-9 * max(1, abs(c3)))
            self.assertAlmostEqual(c1, s1 * 6.894757293178307, delta=1e-9 * max(1, abs(c1)))

    def test_refused(self):
        cases = [
            ([(0, 95)], "^fewer than 2 test pairs$"),
            ([(5, 100), (5, 120)], "^every test has the same confining stress: mi and sigci cannot be told apart$"),
            ([(0, 95), (float("nan"), 20)], r"^the fit did not converge: test pair 2 \(nan, 20\) is not finite$"),
            ([(0, 95), (1e300, 2e300)], r"^the fit did not converge: test pair 2 \(1e\+300, 2e\+300\) is too large"),
            ([(0, 95), (1, 2, 3)], r"^pairs: item 2 is not a pair of numbers \(sig3, sig1\)$"),
            ([(0, 95), ("a", "b")], r"^pairs: item 2 is not a pair of numbers"),
            (7, "^pairs: give a sequence"),
        ]
        for pairs, message in cases:
            with self.subTest(pairs=pairs):
                with self.assertRaisesRegex(ValueError, message):
                    quarzel.fit_lab_data(pairs)
        with self.assertRaisesRegex(ValueError, "^cannot read .*: not a .cvx, .csv, .txt or .qzl file$"):
            quarzel.read_lab_file(os.path.abspath(__file__))
        with self.assertRaisesRegex(ValueError, "^units: 5 is not a unit system"):
            quarzel.read_lab_file(os.path.join(DATA, "cli-five-tests.csv"), units=5)


class BadArguments(unittest.TestCase):
    def test_side_bar_messages(self):
        nan = float("nan")
        cases = [
            ((30, 101, 10, 0), {}, "GSI: 101 is out of range. Please enter a number from 5 to 100."),
            ((30, 50, 4.5, 0), {}, "mi: 4.5 is out of range. Please enter a number from 5 to 40."),
            ((30, 50, 10, 1.5), {}, "D: 1.5 is out of range. Please enter a number from 0 to 1."),
            ((0, 50, 10, 0), {}, "sigci: 0 is out of range. Please enter a number of at least 1e-7."),
            ((nan, 50, 10, 0), {}, 'sigci: "nan" is not a number. Please enter a number of at least 1e-7.'),
            ((30, 50, 10, 0), {"application": 3, "sig3max": 0},
             "sig3max: 0 is out of range. Please enter a number greater than 0."),
            ((30, 50, 10, 0), {"application": 2, "height": -5},
             "Slope Height: -5 is out of range. Please enter a number of at least 0."),
            ((30, 50, 10, 0), {"units": 3}, "units: 3 is not a unit system. Please choose 0 (MPa), 1 (ksf) or 2 (ksi)."),
            ((30, 50, 10, 0), {"application": -1},
             "application: -1 is not an application. Please choose 0 (General), 1 (Tunnels), 2 (Slopes) or 3 (Custom)."),
            ((1.7e308, 50, 10, 0), {}, "the analysis has values that are not finite: "),
        ]
        for inputs, more, message in cases:
            with self.subTest(message=message):
                with self.assertRaises(ValueError) as caught:
                    quarzel.Analysis(*inputs, **more)
                self.assertTrue(str(caught.exception).startswith(message), str(caught.exception))
        a = quarzel.Analysis(30, 50, 10, 0)
        with self.assertRaisesRegex(ValueError, r"^n: 0 is out of range\. Please enter a whole number from 1 to"):
            a.envelope(0)
        with self.assertRaises(AttributeError):
            a.mb = 2

    def test_uncertainty(self):
        a = quarzel.Analysis(30, 50, 10, 0)
        table = quarzel.uncertainty(a, 2000, 7, gsi="normal:5", mi="uniform:8:12")
        self.assertEqual(list(table), ["mb", "s", "a", "c", "phi", "sigt", "sigc", "sigcm", "Em", "sig3max"])
        self.assertEqual(list(table["phi"]), ["mean", "sd", "min", "p5", "p50", "p95", "max"])
        self.assertEqual(table, quarzel.uncertainty(a, 2000, 7, gsi="normal:5", mi="uniform:8:12"))
        self.assertLess(table["phi"]["p5"], a.phi)
        self.assertGreater(table["phi"]["p95"], a.phi)
        # Fixed inputs give the analysis's own values.
        self.assertEqual(quarzel.uncertainty(a, 3, 1)["mb"]["sd"], 0)
        self.assertTrue(math.isclose(quarzel.uncertainty(a, 3, 1)["c"]["mean"], a.c, rel_tol=1e-15))
        cases = [
            ({"samples": 0}, r"^samples: 0 is out of range; use 1 to 1000000\.$"),
            ({"samples": 2 ** 40}, r"^samples: 1099511627776 is out of range"),
            ({"seed": -1}, r"^seed: -1 is out of range"),
            ({"gsi": "normal:abc"}, r'^GSI: "normal:abc": "abc" is not a finite number\.$'),
            ({"d": "gamma:1"}, "^D: "),
        ]
        for change, message in cases:
            with self.subTest(change=change):
                arguments = dict({"samples": 10, "seed": 1}, **change)
                with self.assertRaisesRegex(ValueError, message):
                    quarzel.uncertainty(a, **arguments)


if __name__ == "__main__":
    unittest.main(verbosity=2)
