# SPDX-License-Identifier: GPL-3.0-or-later
"""The Python module against quarzel-cli: the same core must give the same
bytes. Run by CTest with the interpreter the module was built for, the
module's folder on PYTHONPATH and the paths below in the environment."""

import copy
import errno
import importlib.util
import locale
import math
import os
import pickle
import pwd
import subprocess
import sys
import tempfile
import textwrap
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
                    self.assertTrue(numpy.array_equal(again.lab_data, original.lab_data))
                    self.assertEqual(again.title, original.title)
                    self.assertEqual(cli("report", first).decode("latin-1"), original.report())

    def test_lab_pairs_and_title(self):
        lab = quarzel.read(os.path.join(EXAMPLES, "sandstone-lab.qzl"))
        self.assertEqual(lab.title, "Sandstone with triaxial tests")
        # An (n, 2) array, one row a test.
        self.assertEqual(lab.lab_data.dtype, numpy.float64)
        self.assertEqual(lab.lab_data.shape, (6, 2))
        self.assertEqual(lab.lab_data.tolist(), [[0, 92], [2.5, 118], [5, 141], [10, 178], [15, 209], [20, 238]])
        self.assertEqual((lab.sigci, lab.gsi, lab.mi, lab.d, lab.units, lab.application), (95, 55, 17, 0, 0, 0))
        self.assertEqual(quarzel.Analysis(30, 50, 10, 0).lab_data.shape, (0, 2))
        # A copy: changing it leaves the analysis as it was.
        lab.lab_data[0, 1] = 1
        self.assertEqual(lab.lab_data[0, 1], 92)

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
            missing = os.path.join(folder, "missing.qzl")
            with self.assertRaisesRegex(OSError, r"^\[Errno 2\] No such file or directory: '.*/missing.qzl'$"):
                quarzel.read(missing)
            with self.assertRaisesRegex(OSError, r"^\[Errno 21\] Is a directory: "):
                quarzel.read(folder)
            with self.assertRaisesRegex(OSError, r"^\[Errno 21\] Is a directory: "):
                quarzel.Analysis(30, 50, 10, 0).save(folder)
            # Values read from files are checked as the side bar checks them.
            cases = [("sigci: 30\n", "sigci: -5\n",
                      r": sigci: -5 is out of range\. Please enter a number of at least 1e-7\.$"),
                     ("Fit Type: 0\n", "Fit Type: 7\n",
                      r": Fit Type: 7 is not an application\. Please enter a number from 0 to 3\.$")]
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

    def test_statistics_left_out_tests_and_mi_alone(self):
        pairs = [(0, 95), (2, 130), (5, 160), (10, 205), (15, 240)]
        fit = quarzel.fit_lab_data(pairs)
        mi, sigci = fit  # still the pair it always was
        self.assertEqual(fit, (mi, sigci))
        self.assertEqual((fit.mi, fit.sigci, fit.n), (mi, sigci, 5))
        expected = dict(line.split("\t") for line in cli("fit", os.path.join(DATA, "cli-five-tests.csv")).decode().splitlines())
        self.assertEqual(fit.r2, float(expected["r2"]))
        self.assertEqual(fit.mi_range, (float(expected["mi_low"]), float(expected["mi_high"])))
        self.assertEqual(fit.sigci_range, (float(expected["sigci_low"]), float(expected["sigci_high"])))
        self.assertEqual(fit.outliers, [])
        self.assertEqual(len(fit.residuals), 5)
        left = quarzel.fit_lab_data(pairs + [(3, 1e6)], exclude=[5])
        self.assertAlmostEqual(left.mi, mi, delta=1e-6 * mi)
        self.assertIsNone(left.residuals[5])
        alone = quarzel.fit_lab_data(pairs, sigci=100)
        self.assertEqual(alone.sigci, 100)
        self.assertAlmostEqual(alone.mi, 27.47225988700565, delta=1e-12 * 27.5)
        self.assertIsNone(alone.sigci_range)
        few = quarzel.fit_lab_data(pairs[:2])
        self.assertIsNone(few.mi_range)
        self.assertEqual(few.range_reason, "fewer than 3 tests")
        for kwargs, message in [(dict(exclude=[5]), "^exclude: 5 is no pair's index"),
                                (dict(sigci=0), "^sigci must be a number greater than 0$"),
                                (dict(exclude=[0, 1, 2, 3]), "^fewer than 2 test pairs$")]:
            with self.subTest(kwargs=kwargs):
                with self.assertRaisesRegex(ValueError, message):
                    quarzel.fit_lab_data(pairs, **kwargs)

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


def fresh_interpreter(code, user=None):
    """Runs `code` in a new interpreter with this one's environment (as `user`
    when given); a hang fails the test instead of blocking the run."""
    try:
        return subprocess.run([sys.executable, "-c", textwrap.dedent(code)], capture_output=True, text=True,
                              timeout=240, user=user, group=None if user is None else pwd.getpwuid(user).pw_gid)
    except subprocess.TimeoutExpired:
        raise AssertionError("the interpreter did not finish: a hang")


def unprivileged_user():
    """The user a run as root drops to for the permission rules; None when not root."""
    if os.geteuid() != 0:
        return None
    try:
        return pwd.getpwnam("nobody").pw_uid
    except KeyError:
        return 65534


class PythonConventions(unittest.TestCase):
    def test_file_errors_carry_their_errno(self):
        with tempfile.TemporaryDirectory() as folder:
            missing = os.path.join(folder, "missing.qzl")
            as_csv = os.path.join(folder, "folder.csv")
            os.mkdir(as_csv)
            cases = [
                (lambda: quarzel.read(missing), FileNotFoundError, errno.ENOENT, missing),
                (lambda: quarzel.read(folder), IsADirectoryError, errno.EISDIR, folder),
                (lambda: quarzel.read_lab_file(missing.replace(".qzl", ".csv")), FileNotFoundError, errno.ENOENT,
                 missing.replace(".qzl", ".csv")),
                (lambda: quarzel.read_lab_file(as_csv), IsADirectoryError, errno.EISDIR, as_csv),
                (lambda: quarzel.Analysis(30, 50, 10, 0).save(folder), IsADirectoryError, errno.EISDIR, folder),
                (lambda: quarzel.Analysis(30, 50, 10, 0).save(os.path.join(missing, "a.qzl")), FileNotFoundError,
                 errno.ENOENT, os.path.join(missing, "a.qzl")),
            ]
            for call, kind, number, path in cases:
                with self.subTest(kind=kind, path=path):
                    with self.assertRaises(kind) as caught:
                        call()
                    self.assertEqual(caught.exception.errno, number)
                    self.assertEqual(caught.exception.strerror, os.strerror(number))
                    self.assertEqual(caught.exception.filename, path)
            # A FIFO is refused before it is opened (it would wait for a writer); no errno says so.
            fifo = os.path.join(folder, "pipe.qzl")
            os.mkfifo(fifo)
            with self.assertRaisesRegex(OSError, "^cannot open .*/pipe.qzl: not a regular file$"):
                quarzel.read(fifo)

    def test_permission_error(self):
        # Root may read and write anything: the calls run as an unprivileged user.
        with tempfile.TemporaryDirectory() as folder:
            os.chmod(folder, 0o755)
            secret = os.path.join(folder, "secret.qzl")
            quarzel.Analysis(30, 50, 10, 0).save(secret)
            os.chmod(secret, 0)
            locked = os.path.join(folder, "locked")
            os.mkdir(locked, 0o555)
            run = fresh_interpreter(f"""
                import errno, quarzel
                for call, path in [(lambda: quarzel.read({secret!r}), {secret!r}),
                                   (lambda: quarzel.read_lab_file({secret!r}), {secret!r}),
                                   (lambda: quarzel.Analysis(30, 50, 10, 0).save({locked!r} + "/a.qzl"), None)]:
                    try:
                        call()
                        print("no error")
                    except PermissionError as e:
                        assert e.errno == errno.EACCES, e
                        assert path is None or e.filename == path, e
                        print("PermissionError")
                """, user=unprivileged_user())
            self.assertEqual(run.stdout.split(), ["PermissionError"] * 3, run.stderr)

    def test_version(self):
        self.assertEqual(quarzel.__version__, os.environ["QUARZEL_VERSION"])

    def test_named_envelope_columns(self):
        a = quarzel.Analysis(80, 65, 25, 0.3, application=1)
        table = a.envelope(57)
        named = a.envelope(57, named=True)
        self.assertEqual(named.dtype.names, ("sig3", "sig1", "sign", "tau"))
        self.assertEqual(named.shape, (57,))
        for column, name in enumerate(named.dtype.names):
            self.assertTrue(numpy.array_equal(named[name], table[:, column]), name)
            self.assertTrue(numpy.array_equal(getattr(named, name), table[:, column]), name)
        self.assertEqual(tuple(named[3]), tuple(table[3]))
        # The default stays the plain (n, 4) array.
        self.assertTrue(numpy.array_equal(a.envelope(57, named=False), table))

    def test_whole_number_arguments(self):
        a = quarzel.Analysis(30, 50, 10, 0)
        self.assertEqual(a.envelope(numpy.int64(3)).shape, (3, 4))
        huge = 10 ** 30
        cases = [
            (lambda: a.envelope(huge), ValueError, f"^n: {huge} is out of range. Please enter a whole number from 1 to"),
            (lambda: a.envelope(-2 ** 70), ValueError, f"^n: {-2 ** 70} is out of range"),
            (lambda: a.envelope(2.5), TypeError, "^n: float is not a whole number$"),
            (lambda: a.envelope("10"), TypeError, "^n: str is not a whole number$"),
            (lambda: quarzel.uncertainty(a, huge, 1), ValueError, f"^samples: {huge} is out of range; use 1 to"),
            (lambda: quarzel.uncertainty(a, 10.0, 1), TypeError, "^samples: float is not a whole number$"),
            (lambda: quarzel.uncertainty(a, 10, 1.5), TypeError, "^seed: float is not a whole number$"),
            (lambda: quarzel.uncertainty(a, 10, 2 ** 64), ValueError, "^seed: 18446744073709551616 is out of range"),
        ]
        for call, kind, message in cases:
            with self.subTest(message=message):
                with self.assertRaisesRegex(kind, message):
                    call()

    def test_uncertainty_as_the_command_line(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "a.qzl")
            a = quarzel.Analysis(80, 65, 25, 0.3, units=1, application=1)
            a.save(path)
            for lhs in (False, True):
                with self.subTest(lhs=lhs):
                    options = ["--lhs"] if lhs else []
                    text = cli("uncertainty", path, "--samples", "3000", "--seed", "9", "--gsi", "normal:5",
                               "--mi", "triangular:20:25:32", "--threads", "3", *options).decode()
                    table = quarzel.uncertainty(a, 3000, 9, gsi="normal:5", mi="triangular:20:25:32", lhs=lhs,
                                                threads=3)
                    rows = [line.split("\t") for line in text.splitlines()]
                    self.assertEqual(rows[0][2:], ["mean", "sd", "min", "p5", "p50", "p95", "max"])
                    for row in rows[1:]:
                        self.assertEqual(["%g" % table[row[0]][key] for key in rows[0][2:]], row[2:], row[0])
                    # The same numbers on any number of threads.
                    for threads in (0, 1, 256):
                        self.assertEqual(quarzel.uncertainty(a, 3000, 9, gsi="normal:5", mi="triangular:20:25:32",
                                                             lhs=lhs, threads=threads), table)
            self.assertNotEqual(quarzel.uncertainty(a, 300, 9, gsi="normal:5", lhs=True),
                                quarzel.uncertainty(a, 300, 9, gsi="normal:5"))

    def test_uncertainty_samples(self):
        a = quarzel.Analysis(30, 50, 10, 0)
        table, samples = quarzel.uncertainty(a, 1000, 4, gsi="normal:5", d="uniform:0:0.5", lhs=True,
                                             return_samples=True)
        self.assertEqual(table, quarzel.uncertainty(a, 1000, 4, gsi="normal:5", d="uniform:0:0.5", lhs=True))
        self.assertEqual(samples.shape, (1000,))
        self.assertEqual(samples.dtype.names, ("sigci", "GSI", "mi", "D", "mb", "s", "a", "c", "phi", "sigt", "sigc",
                                               "sigcm", "Em", "sig3max"))
        self.assertTrue((samples.sigci == 30).all() and (samples.mi == 10).all())
        self.assertGreater(samples.GSI.std(), 3)
        for name, row in table.items():
            self.assertEqual(samples[name].min(), row["min"], name)
            self.assertEqual(samples[name].max(), row["max"], name)
            self.assertTrue(math.isclose(samples[name].mean(), row["mean"], rel_tol=1e-12, abs_tol=1e-300), name)
        # Each sample is the analysis of its inputs.
        for k in (0, 517, 999):
            one = quarzel.Analysis(30, samples.GSI[k], 10, samples.D[k])
            self.assertTrue(math.isclose(one.phi, samples.phi[k], rel_tol=1e-12))
        cases = [({"threads": -1}, r"^threads: -1 is out of range; use 0 \(one per core\) to 256\.$"),
                 ({"threads": 257}, "^threads: 257 is out of range"),
                 ({"threads": 2 ** 80}, f"^threads: {2 ** 80} is out of range")]
        for change, message in cases:
            with self.subTest(change=change):
                with self.assertRaisesRegex(ValueError, message):
                    quarzel.uncertainty(a, 10, 1, **change)
        with self.assertRaisesRegex(TypeError, "^threads: float is not a whole number$"):
            quarzel.uncertainty(a, 10, 1, threads=1.5)


def analyses_to_compare():
    """Analyses of every kind: from arguments, from every example file, with a
    title and tests, with an older code page's title, with more digits than a
    file keeps."""
    made = [quarzel.Analysis(*inputs, **more) for inputs, more in ANALYSES]
    read = [quarzel.read(os.path.join(EXAMPLES, name)) for name in sorted(os.listdir(EXAMPLES))
            if name.endswith(".qzl")]
    more = [
        quarzel.Analysis(30.123456789012, 50.5, 10.25, 0.125, application=3, sig3max=7.0000001,
                         title="Müh\u00e9 45°", lab_data=[(0, 95.5), (-0.0, 1e-300), (5, 140)]),
        quarzel.Analysis(30, 50, 10, 0, gamma=0.03, height=75, lab_data=numpy.array([[1, 2], [3, 4]])),
    ]
    return made + read + more


class Doctored:
    """A pickle that calls Analysis with other arguments, as a tampered file would."""

    def __init__(self, arguments):
        self.arguments = arguments

    def __reduce__(self):
        return quarzel.Analysis, self.arguments


class EqualityAndCopies(unittest.TestCase):
    def test_copies_are_equal(self):
        for a in analyses_to_compare():
            with self.subTest(a=repr(a)):
                copies = [copy.copy(a), copy.deepcopy(a), eval(repr(a), {"quarzel": quarzel})]
                copies += [pickle.loads(pickle.dumps(a, protocol)) for protocol in range(pickle.HIGHEST_PROTOCOL + 1)]
                for other in copies:
                    self.assertEqual(other, a)
                    self.assertFalse(other != a)
                    self.assertEqual(hash(other), hash(a))
                    self.assertEqual(other.report(), a.report())
                    self.assertEqual(other.title, a.title)
                    self.assertTrue(numpy.array_equal(other.lab_data, a.lab_data))
                    self.assertEqual((other.sigci, other.sig3max, other.gamma, other.height),
                                     (a.sigci, a.sig3max, a.gamma, a.height))

    def test_subclass_keeps_its_class_and_attributes(self):
        class Borehole(quarzel.Analysis):
            pass

        b = Borehole(30, 50, 10, 0, lab_data=[(0, 30), (2, 41)])
        b.depth = [12.5]
        for other in (copy.deepcopy(b), copy.copy(b)):
            self.assertIs(type(other), Borehole)
            self.assertEqual(other, b)
            self.assertEqual(other.depth, [12.5])
        self.assertIsNot(copy.deepcopy(b).depth, b.depth)

    def test_pickled_analysis_saves_the_same_file(self):
        # An older code page's title and the tests come back byte for byte.
        with tempfile.TemporaryDirectory() as folder:
            source = os.path.join(folder, "old.qzl")
            with open(os.path.join(EXAMPLES, "sandstone-lab.qzl"), "rb") as f:
                lines = f.read().split(b"\n")
            lines[1] = b"Project Title: M\xfchlbach \x80"
            with open(source, "wb") as f:
                f.write(b"\n".join(lines))
            a = quarzel.read(source)
            b = pickle.loads(pickle.dumps(copy.deepcopy(a)))
            b.save(os.path.join(folder, "copy.qzl"))
            with open(source, "rb") as f, open(os.path.join(folder, "copy.qzl"), "rb") as g:
                self.assertEqual(g.read(), f.read())
            self.assertEqual(b, a)

    def test_unequal(self):
        a = quarzel.Analysis(30, 50, 10, 0)
        others = [quarzel.Analysis(30, 51, 10, 0), quarzel.Analysis(30, 50, 10, 0, units=1, gamma=0.026, height=50),
                  quarzel.Analysis(30, 50, 10, 0, application=3), quarzel.Analysis(30, 50, 10, 0, title="other"),
                  quarzel.Analysis(30, 50, 10, 0, lab_data=[(0, 30)]), quarzel.Analysis(30, 50, 10, 0, gamma=0.027),
                  quarzel.Analysis(30 + 3.6e-15, 50, 10, 0)]
        for other in others:
            with self.subTest(other=repr(other)):
                self.assertNotEqual(other, a)
        self.assertNotEqual(a, "quarzel.Analysis(30, 50, 10, 0)")
        self.assertNotEqual(a, None)
        self.assertEqual(len({a, quarzel.Analysis(30, 50, 10, 0), others[0]}), 2)

    def test_repr(self):
        cases = [
            (quarzel.Analysis(30, 50, 10, 0), "quarzel.Analysis(30, 50, 10, 0, units=0, application=0)"),
            (quarzel.Analysis(12.5, 85, 32, 1, units=2, application=3, sig3max=3.25),
             "quarzel.Analysis(12.5, 85, 32, 1, units=2, application=3, sig3max=3.25)"),
            (quarzel.Analysis(30, 50, 10, 0, application=1),
             "quarzel.Analysis(30, 50, 10, 0, units=0, application=1, gamma=0.026, height=50)"),
            (quarzel.Analysis(30, 50, 10, 0, title="it's", lab_data=[(0, 30), (1, 35.5)]),
             "quarzel.Analysis(30, 50, 10, 0, units=0, application=0, title=\"it's\", lab_data=[(0, 30), (1, 35.5)])"),
            (quarzel.Analysis(30, 50, 10, 0, lab_data=[(i, 2 * i) for i in range(12)]),
             "quarzel.Analysis(30, 50, 10, 0, units=0, application=0, lab_data=[(0, 0), (1, 2), (2, 4), (3, 6), "
             "(4, 8), ..., (7, 14), (8, 16), (9, 18), (10, 20), (11, 22)])"),
        ]
        for a, text in cases:
            with self.subTest(text=text):
                self.assertEqual(repr(a), text)

    def test_an_analysis_never_made(self):
        # Analysis.__new__ alone makes an object without an analysis.
        empty = quarzel.Analysis.__new__(quarzel.Analysis)
        a = quarzel.Analysis(30, 50, 10, 0)
        for call in [lambda: empty.mb, lambda: repr(empty), lambda: empty == a, lambda: a == empty, lambda: hash(empty),
                     lambda: pickle.dumps(empty), lambda: empty.envelope(3), lambda: quarzel.uncertainty(empty, 3, 1),
                     lambda: empty.save(os.devnull)]:
            with self.assertRaisesRegex(TypeError, "^analysis: this quarzel.Analysis was never made"):
                call()

    def test_refused_states_and_arguments(self):
        # What pickle restores is a call of the class, checked as any call is.
        a = quarzel.Analysis(30, 50, 10, 0)
        cls, arguments = a.__reduce__()
        self.assertIs(cls, quarzel.Analysis)
        self.assertEqual(cls(*arguments), a)
        bad_arguments = [((30, 500) + arguments[2:], "^GSI: 500 is out of range"),
                         (arguments[:10] + (((0, float("nan")),),), r"^lab_data: test pair 1 \(0, nan\) is not finite$"),
                         (arguments[:9] + (b"a\rb",) + arguments[10:], "^title: a title is one line")]
        for bad, message in bad_arguments:
            with self.subTest(bad=bad):
                with self.assertRaisesRegex(ValueError, message):
                    pickle.loads(pickle.dumps(Doctored(bad)))
        cases = [
            ({"title": "two\nlines"}, ValueError, "^title: a title is one line and holds no line break.$"),
            ({"title": 5}, TypeError, "^title: give the title as a str or bytes$"),
            ({"lab_data": [(0, float("inf"))]}, ValueError, r"^lab_data: test pair 1 \(0, inf\) is not finite$"),
            ({"lab_data": [(0, 1, 2)]}, ValueError, r"^lab_data: item 1 is not a pair of numbers"),
            ({"lab_data": "0,1"}, ValueError, "^lab_data: give a sequence of"),
        ]
        for more, kind, message in cases:
            with self.subTest(more=more):
                with self.assertRaisesRegex(kind, message):
                    quarzel.Analysis(30, 50, 10, 0, **more)


class GarbageFiles(unittest.TestCase):
    def test_refused_with_the_problems_named(self):
        with open(os.path.join(EXAMPLES, "granite-tunnel.qzl"), "rb") as f:
            good = f.read()
        cases = [
            (b"", r'^it does not begin as a Quarzel analysis does \("Version: "\)$'),
            (bytes(range(256)) * 3, r'^it does not begin as a Quarzel analysis does'),
            (good.replace(b"Units: 0", b"Units: 7"), "^Units: 7 is not a unit system. Please enter a number from 0 to 2.$"),
            (good.replace(b"Fit Type: 1", b"Fit Type: 99"), "^Fit Type: 99 is not an application."),
            (good.replace(b"D: 0\n", b"D: 15\n").replace(b"GSI: 65", b"GSI: 1"),
             "^GSI: 1 is out of range. Please enter a number from 5 to 100.; "
             "D: 15 is out of range. Please enter a number from 0 to 1.$"),
            (good.replace(b"sigci: 150", b"sigci: nan"), "^sigci: nan is out of range."),
            (good.replace(b"mi: 32", b"mi: inf"), "^mi: inf is out of range."),
            (good.replace(b"sigci: 150", b"sigci: 1e308"), "^the analysis has values that are not finite: "),
            (good.replace(b"Num Lab Data: 0", b"Num Lab Data: 2\n1 0 95\n2 nan 120"),
             r"^test pair 2 \(nan, 120\) is not finite$"),
        ]
        with tempfile.TemporaryDirectory() as folder:
            for number, (text, message) in enumerate(cases):
                with self.subTest(message=message):
                    path = os.path.join(folder, f"bad{number}.qzl")
                    with open(path, "wb") as f:
                        f.write(text)
                    with self.assertRaises(ValueError) as caught:
                        quarzel.read(path)
                    self.assertTrue(str(caught.exception).startswith(path + ": "), str(caught.exception))
                    self.assertRegex(str(caught.exception)[len(path) + 2:], message)
        # A laboratory file of another kind opened as an analysis.
        with self.assertRaisesRegex(ValueError, 'does not begin as a Quarzel analysis does .*; D: 15 is out of range'):
            quarzel.read(os.path.join(EXAMPLES, "sandstone-triaxial.csv"))


RESULT_NAMES = ["mb", "s", "a", "c", "phi", "sigt", "sigc", "sigcm", "Em", "sig3max"]
ANALYSIS_ATTRIBUTES = {"Em": "em"}


def bits(values):
    return numpy.asarray(values, dtype=numpy.float64).view(numpy.uint64).tolist()


class ManyUnits(unittest.TestCase):
    """quarzel.analyse and analyse_table: each unit as quarzel.Analysis gives it."""

    def expect_analysis(self, results, index, analysis):
        for name in RESULT_NAMES:
            self.assertEqual(bits(results[name][index]), bits(getattr(analysis, ANALYSIS_ATTRIBUTES.get(name, name))),
                             name)
        self.assertEqual(results["status"][index], "")

    def test_each_unit_as_an_analysis(self):
        # One call for all of ANALYSES, their optional values filled in the rows without them.
        columns = {k: [] for k in ["sigci", "gsi", "mi", "d", "units", "application", "sig3max", "gamma", "height"]}
        analyses = []
        for inputs, more in ANALYSES:
            a = quarzel.Analysis(*inputs, **more)
            analyses.append(a)
            for name, value in zip(["sigci", "gsi", "mi", "d"], inputs):
                columns[name].append(value)
            columns["units"].append(a.units)
            columns["application"].append(a.application)
            columns["sig3max"].append(more.get("sig3max", inputs[0] / 4))
            columns["gamma"].append(a.gamma)
            columns["height"].append(a.height)
        results = quarzel.analyse(**columns)
        self.assertEqual(list(results), RESULT_NAMES + ["status"])
        for i, a in enumerate(analyses):
            with self.subTest(analysis=repr(a)):
                self.expect_analysis(results, i, a)
                # Alone, with the side bar's values for what is not given.
                inputs, more = ANALYSES[i]
                self.expect_analysis(quarzel.analyse(*inputs, **more), (), a)

    def test_names_defaults_and_broadcasting(self):
        sigci = numpy.array([[20.0], [60.0], [140.0]])
        gsi = numpy.array([35.0, 55.0, 75.0, 95.0])
        results = quarzel.analyse(sigci, gsi, 12, 0.2, units="KSF", application=" tunnels ")
        self.assertEqual(results["mb"].shape, (3, 4))
        self.assertEqual(results["status"].shape, (3, 4))
        for i in range(3):
            for j in range(4):
                # gamma and height: the ksf analysis's own (0.166, 150).
                self.expect_analysis(results, (i, j), quarzel.Analysis(sigci[i, 0], gsi[j], 12, 0.2, units=1,
                                                                      application=1))
        same = quarzel.analyse(sigci, gsi, 12, 0.2, units=1, application=1)
        for name in RESULT_NAMES:
            self.assertEqual(bits(same[name]), bits(results[name]))
        # Custom without sig3max: sigci/4.
        custom = quarzel.analyse([30, 50], 50, 10, 0, application="Custom")
        self.assertEqual(custom["sig3max"].tolist(), [7.5, 12.5])
        with self.assertRaisesRegex(ValueError, r"^the arguments' shapes do not broadcast together: "
                                                r"sigci \(2,\), gsi \(3,\)$"):
            quarzel.analyse([30, 40], [50, 60, 70], 10, 0)
        empty = quarzel.analyse(numpy.zeros(0), 50, 10, 0)
        self.assertEqual(empty["phi"].shape, (0,))
        self.assertEqual(empty["status"].shape, (0,))

    def test_refused_rows_carry_the_side_bars_reasons(self):
        nan = float("nan")
        results = quarzel.analyse(sigci=[30, nan, 30, 30, 30, 1.7e308, 30, 30],
                                  gsi=[50, 50, 101, 50, 50, 50, 50, 50], mi=10, d=0,
                                  units=[0, 0, 0, 0, 0, 0, 5, 2 ** 70],
                                  application=[2, 0, 0, 3, "Tunnel", 0, 0, 0],
                                  height=[nan, 50, 50, 50, 50, 50, 50, 50], sig3max=[1, 1, 1, 0, 1, 1, 1, 1])
        self.assertEqual(results["status"].tolist(), [
            'Slope Height: "nan" is not a number. Please enter a number of at least 0.',
            'sigci: "nan" is not a number. Please enter a number of at least 1e-7.',
            "GSI: 101 is out of range. Please enter a number from 5 to 100.",
            "sig3max: 0 is out of range. Please enter a number greater than 0.",
            'application: "Tunnel" is not an application. Please choose 0 (General), 1 (Tunnels), 2 (Slopes) or '
            '3 (Custom).',
            "The results are not finite (sigcm).",
            "units: 5 is not a unit system. Please choose 0 (MPa), 1 (ksf) or 2 (ksi).",
            "units: 1180591620717411303424 is not a unit system. Please choose 0 (MPa), 1 (ksf) or 2 (ksi).",
        ])
        self.assertEqual(quarzel.analyse(30, 50, 10, 0, units=["ksi", "furlongs"])["status"][1],
                         'units: "furlongs" is not a unit system. Please choose 0 (MPa), 1 (ksf) or 2 (ksi).')
        for name in RESULT_NAMES:
            self.assertTrue(numpy.isnan(results[name]).all(), name)
        # The same words as quarzel.Analysis raises.
        with self.assertRaises(ValueError) as caught:
            quarzel.Analysis(30, 101, 10, 0)
        self.assertEqual(str(caught.exception), results["status"][2])

    def test_bad_arguments(self):
        cases = [
            ({"sigci": "thirty"}, TypeError, r"^sigci: give numbers \(scalars or arrays of numbers\), not an array of <U6$"),
            ({"gsi": numpy.array(["50"])}, TypeError, "^gsi: give numbers"),
            ({"mi": [object()]}, TypeError, "^mi: give numbers"),
            ({"d": None}, TypeError, "^d: give a number or an array, not None$"),
            ({"units": numpy.array([1], dtype="datetime64[s]")}, TypeError, "^units: give numbers or names"),
            ({"threads": 257}, ValueError, r"^threads: 257 is out of range; use 0 \(one per core\) to 256\.$"),
            ({"threads": 1.5}, TypeError, "^threads: float is not a whole number$"),
        ]
        for change, error, message in cases:
            with self.subTest(change=change):
                arguments = dict({"sigci": 30, "gsi": 50, "mi": 10, "d": 0}, **change)
                with self.assertRaisesRegex(error, message):
                    quarzel.analyse(**arguments)

    def test_threads_and_memory(self):
        import tracemalloc
        n = 300000
        rng = numpy.random.default_rng(5)
        inputs = (rng.uniform(1, 300, n), rng.uniform(5, 100, n), rng.uniform(5, 40, n), rng.uniform(0, 1, n))
        applications = rng.integers(0, 4, n)
        one = quarzel.analyse(*inputs, application=applications, threads=1)
        self.assertTrue((one["status"] == "").all())
        many = quarzel.analyse(*inputs, application=applications, threads=7)
        for name in RESULT_NAMES:
            self.assertEqual(bits(one[name]), bits(many[name]), name)
        del one, many
        # One repeated value is read in place: the results and their status
        # are all a call holds, about 88 bytes a unit.
        n = 2000000
        sigci = numpy.broadcast_to(numpy.float64(30), (n,))
        tracemalloc.start()
        try:
            results = quarzel.analyse(sigci, 50, 10, 0)
            peak = tracemalloc.get_traced_memory()[1]
        finally:
            tracemalloc.stop()
        self.assertEqual(results["c"].shape, (n,))
        self.assertLess(peak, 100 * n)

    def test_tables(self):
        table = {" SigCI": [30, 80, 12.5], "GSI ": [50, 65, 85], "mi": [10, 25, 32], "D": [0, 0.3, 1],
                 "Application": ["General", "tunnels", 3], "units": [0, 0, 2], "sig3max": [1, 1, 3.25],
                 "name": ["a", "b", "c"], "note": ["kept", "as", "given"]}
        out = quarzel.analyse_table(table)
        # The result sig3max replaces the column given, in its place.
        self.assertEqual(list(out), list(table) + [n for n in RESULT_NAMES if n != "sig3max"] + ["status"])
        self.assertEqual(out["sig3max"][0], 7.5)
        self.assertIs(out["note"], table["note"])
        self.expect_analysis(out, 1, quarzel.Analysis(80, 65, 25, 0.3, application=1))
        self.expect_analysis(out, 2, quarzel.Analysis(12.5, 85, 32, 1, units=2, application=3, sig3max=3.25))
        # Without d and the optional columns: D 0, MPa, General.
        self.expect_analysis(quarzel.analyse_table({"sigci": [30], "gsi": [50], "mi": [10]}), 0,
                             quarzel.Analysis(30, 50, 10, 0))
        with self.assertRaisesRegex(ValueError, r"^table: there is no column mi$"):
            quarzel.analyse_table({"sigci": [30], "gsi": [50]})
        with self.assertRaisesRegex(ValueError, r"^table: the columns 'gsi' and ' GSI' are both gsi$"):
            quarzel.analyse_table({"sigci": [30], "gsi": [50], " GSI": [50], "mi": [10]})
        with self.assertRaisesRegex(TypeError, r"^table: give a dict of columns or a pandas DataFrame, not list$"):
            quarzel.analyse_table([[30, 50, 10]])

    def test_pandas_is_optional(self):
        run = fresh_interpreter("""
            import sys, quarzel
            quarzel.analyse_table({"sigci": [30], "gsi": [50], "mi": [10]})
            print("pandas" in sys.modules)
            """)
        self.assertEqual(run.stdout, "False\n", run.stderr)

    @unittest.skipUnless(importlib.util.find_spec("pandas"), "pandas is not installed")
    def test_data_frames(self):
        import pandas
        frame = pandas.DataFrame({"Name": ["x", "y"], "sigci": [30.0, 80.0], "gsi": [50, 65], "mi": [10, 25],
                                  "d": [0, 0.3], "application": [0, 1]}, index=[10, 20])
        out = quarzel.analyse_table(frame)
        self.assertIsInstance(out, pandas.DataFrame)
        self.assertEqual(list(out.columns), list(frame.columns) + RESULT_NAMES + ["status"])
        self.assertEqual(list(out.index), [10, 20])
        self.assertEqual(list(frame.columns), ["Name", "sigci", "gsi", "mi", "d", "application"])
        self.assertEqual(bits(out.loc[20, "phi"]), bits(quarzel.Analysis(80, 65, 25, 0.3, application=1).phi))
        self.assertEqual(out["status"].tolist(), ["", ""])


class Threads(unittest.TestCase):
    def test_first_arrays_from_two_threads(self):
        # A fresh interpreter whose first NumPy arrays two threads make at once:
        # one used to wait inside the guard of NumPy's function table holding
        # the interpreter lock that the other needed to import NumPy.
        run = fresh_interpreter("""
            import threading, quarzel
            a = quarzel.Analysis(30, 50, 10, 0)
            threads = [threading.Thread(target=lambda: [a.envelope(1000) for _ in range(20)]) for _ in range(4)]
            for t in threads: t.start()
            for t in threads: t.join()
            print("done")
            """)
        self.assertEqual(run.stdout, "done\n", run.stderr)

    def test_every_entry_point_from_several_threads(self):
        # A fresh interpreter: the first use of NumPy's functions used to
        # deadlock two threads that came to it at once.
        run = fresh_interpreter(f"""
            import os, pickle, tempfile, threading
            import numpy, quarzel
            folder = tempfile.mkdtemp()
            lab = os.path.join({EXAMPLES!r}, "sandstone-lab.qzl")
            cvx = os.path.join({EXAMPLES!r}, "granite-triaxial.cvx")
            def work(k):
                a = quarzel.Analysis(30, 50 + k % 3, 10, 0)
                b = quarzel.read(lab)
                path = os.path.join(folder, "%d.qzl" % k)
                b.save(path)
                return (a.envelope(200).tolist(), a.envelope(50, named=True).tau.tolist(), a.report(), repr(b),
                        b.lab_data.tolist(), quarzel.fit_lab_data(b.lab_data), quarzel.read_lab_file(cvx),
                        quarzel.uncertainty(a, 500, 3, gsi="normal:5", threads=2),
                        quarzel.uncertainty(a, 50, 3, mi="uniform:8:12", return_samples=True)[1].phi.tolist(),
                        pickle.loads(pickle.dumps(b)) == b, quarzel.read(path) == b, hash(b))
            results = {{}}
            def thread(k):
                results[k] = [work(k) for _ in range(3)]
            threads = [threading.Thread(target=thread, args=(k,)) for k in range(6)]
            for t in threads: t.start()
            for t in threads: t.join()
            alone = {{k: work(k) for k in range(6)}}
            assert all(r == [alone[k]] * 3 for k, r in results.items()), "threads gave other results"
            print("done")
            """)
        self.assertEqual(run.stdout, "done\n", run.stderr)


class Report(unittest.TestCase):
    """quarzel.report writes what quarzel-cli report --out writes for the same documents."""

    def test_same_bytes_as_the_command_line(self):
        granite = quarzel.read(os.path.join(EXAMPLES, "granite-tunnel.qzl"))
        shale = quarzel.read(os.path.join(EXAMPLES, "shale-slope.qzl"))
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "units.html")
            quarzel.report([granite, shale], path, modulus=True, names=["granite.qzl", "shale.qzl"])
            granite.save(os.path.join(folder, "granite.qzl"))
            shale.save(os.path.join(folder, "shale.qzl"))
            subprocess.run([CLI, "report", "./granite.qzl", "./shale.qzl", "--out", "cli.html", "--modulus"],
                           cwd=folder, check=True)
            with open(path, "rb") as mine, open(os.path.join(folder, "cli.html"), "rb") as theirs:
                self.assertEqual(mine.read(), theirs.read())

    def test_refusals(self):
        granite = quarzel.read(os.path.join(EXAMPLES, "granite-tunnel.qzl"))
        with tempfile.TemporaryDirectory() as folder:
            with self.assertRaisesRegex(ValueError, "must end in .pdf, .odt or .html"):
                quarzel.report(granite, os.path.join(folder, "r.docx"))
            with self.assertRaisesRegex(ValueError, "no analysis"):
                quarzel.report([], os.path.join(folder, "r.pdf"))
            with self.assertRaisesRegex(ValueError, "no input is named"):
                quarzel.report(granite, os.path.join(folder, "r.pdf"), uncertainty={"phi": "normal:1"})
            with self.assertRaises(TypeError):
                quarzel.report([granite, 3], os.path.join(folder, "r.pdf"))
            self.assertEqual(os.listdir(folder), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
