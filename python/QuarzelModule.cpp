// The Python module "quarzel": the same core as the desktop program and
// quarzel-cli, for scripts and notebooks. Bad arguments raise ValueError with
// the side bar's words; files that cannot be read or written raise OSError with
// the system's reason.

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "document/LabDataReaders.h"
#include "document/LabFileImport.h"
#include "model/LabFitReason.h"
#include "python/CPythonAnalysis.h"
#include "python/PythonUncertainty.h"
#include "uncertainty/UncertainQuantities.h"

namespace py = pybind11;

namespace {

constexpr const char* kTitleErrors = "quarzel-windows-1252";

// Messages hold paths as the system gave them: bytes that are not UTF-8 come
// back as Python's file-system strings do.
py::str MessageText(const std::string& bytes) {
  // surrogateescape maps each byte that cannot be decoded to a lone surrogate, 0xE9 to U+DCE9 for
  // example, so a path in a message can still be turned back into its bytes.
  PyObject* text = PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), "surrogateescape");
  if (text == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::str>(text);
}

// Needs the interpreter lock, so callers that release it keep their result and raise after taking
// it back. An OSError made with this single argument has no errno set, so scripts can only go by
// its text.
[[noreturn]] void Raise(PyObject* type, const std::string& message) {
  const py::str text = MessageText(message);
  // The text is decoded beforehand because PyErr_SetString would decode the bytes as strict UTF-8
  // and fail on such paths.
  PyErr_SetObject(type, text.ptr());
  throw py::error_already_set();
}

// A title is UTF-8, or Windows-1252 in files of older programs (the five bytes
// that page leaves undefined are the control characters of the same number, as
// Windows maps them), as the desktop program shows it.
py::str TitleOf(const std::string& bytes) {
  // Strict, so that a title that is not UTF-8 fails here instead of being patched up: a lone 0xE9
  // is refused and then read as é from the Windows page.
  PyObject* text = PyUnicode_DecodeUTF8(bytes.data(), static_cast<Py_ssize_t>(bytes.size()), "strict");
  if (text != nullptr) return py::reinterpret_steal<py::str>(text);
  // The failed decoding leaves a UnicodeDecodeError pending, which must be cleared before other
  // Python calls are made.
  PyErr_Clear();
  return py::bytes(bytes).attr("decode")("cp1252", kTitleErrors);
}

void RegisterTitleErrors() {
  // The handler gets the UnicodeDecodeError and returns the replacement and the position to go on
  // from. Latin-1 gives every byte the character of the same number, so 0x81 becomes U+0081. It
  // has to be registered before TitleOf() first needs it, so the module does this on import.
  py::module_::import("codecs").attr("register_error")(kTitleErrors, py::cpp_function([](py::object error) {
    const py::object undefined = error.attr("object")[py::slice(error.attr("start"), error.attr("end"), py::none())];
    return py::make_tuple(undefined.attr("decode")("latin-1"), error.attr("end"));
  }));
}

// native() is a std::string where paths are byte strings, as on POSIX systems, so the name reaches
// the file functions without re-encoding.
std::string PathBytes(const std::filesystem::path& path) { return path.native(); }

// Builds a new list on each call, so a script that changes the list does not change the analysis
// it came from.
py::list PairList(const LabPairs& pairs) {
  py::list list;
  for (const LabPair& p : pairs) list.append(py::make_tuple(p.sig3, p.sig1));
  return list;
}

// Any iterable of (sig3, sig1) pairs: tuples, lists or the rows of an (n, 2) array.
LabPairs PairsOf(const py::handle& pairs) {
  // A string is iterable too, and without this test the message would blame its first character as
  // item 1.
  if (!py::isinstance<py::iterable>(pairs) || py::isinstance<py::str>(pairs))
    Raise(PyExc_ValueError, "pairs: give a sequence of (sig3, sig1) pairs");
  LabPairs result;
  std::size_t index = 0;
  for (const py::handle item : pairs) {
    ++index;
    const std::string problem = "pairs: item " + std::to_string(index) + " is not a pair of numbers (sig3, sig1)";
    if (!py::isinstance<py::sequence>(item) || py::isinstance<py::str>(item)) Raise(PyExc_ValueError, problem);
    const py::sequence pair = py::reinterpret_borrow<py::sequence>(item);
    if (pair.size() != 2) Raise(PyExc_ValueError, problem);
    // A member that is not a number, as in (0, "x"), makes pybind11 throw cast_error. It becomes
    // the same ValueError as a wrong length, where it would otherwise reach Python as a
    // RuntimeError.
    try {
      result.push_back({pair[0].cast<double>(), pair[1].cast<double>()});
    } catch (const py::cast_error&) {
      Raise(PyExc_ValueError, problem);
    }
  }
  return result;
}

// Serves the functions that take no analysis, in the words CPythonAnalysis::Make() uses, so a
// change to the text or the range belongs in both. The check precedes the cast so that a large
// number cannot wrap into 0 to 2.
int UnitsArgument(long long units) {
  if (units < 0 || units > 2)
    Raise(PyExc_ValueError,
          "units: " + std::to_string(units) + " is not a unit system. Please choose 0 (MPa), 1 (ksf) or 2 (ksi).");
  return static_cast<int>(units);
}

std::unique_ptr<CPythonAnalysis> MakeAnalysis(double sigci, double gsi, double mi, double d, long long units,
                                              long long application, std::optional<double> sig3max,
                                              std::optional<double> gamma, std::optional<double> height) {
  // Filled by name because the inputs are plain doubles in a row: a slip between gsi and mi would
  // compile without complaint. units and application stay long long so that Make() judges the
  // number as given.
  AnalysisArguments arguments;
  arguments.sigci = sigci;
  arguments.GSI = gsi;
  arguments.mi = mi;
  arguments.D = d;
  arguments.units = units;
  arguments.application = application;
  arguments.sig3max = sig3max;
  arguments.gamma = gamma;
  arguments.height = height;
  std::string error;
  std::unique_ptr<CPythonAnalysis> analysis = CPythonAnalysis::Make(arguments, error);
  if (!analysis) Raise(PyExc_ValueError, error);
  return analysis;
}

std::unique_ptr<CPythonAnalysis> ReadAnalysis(const std::filesystem::path& path) {
  std::string error;
  bool fileError = false;
  std::unique_ptr<CPythonAnalysis> analysis = CPythonAnalysis::Read(PathBytes(path), error, fileError);
  // fileError tells an unreadable file (OSError) from one that was read but whose values give no
  // report (ValueError).
  if (!analysis) Raise(fileError ? PyExc_OSError : PyExc_ValueError, error);
  return analysis;
}

// Computes the points in a vector and then copies them into the array, so both exist at once for a
// while. At 10000000 points the array alone takes 10000000 × 4 × 8 bytes = 320 MB.
py::array_t<double> Envelope(const CPythonAnalysis& analysis, long long n) {
  std::vector<EnvelopePoint> points;
  std::string error;
  bool ok = false;
  {
    // Other Python threads may run during the calculation, so nothing inside this block may touch
    // a Python object. The array is created, and errors are raised, after it.
    py::gil_scoped_release unlocked;
    ok = analysis.Envelope(n, points, error);
  }
  if (!ok) Raise(PyExc_ValueError, error);
  py::array_t<double> table({static_cast<py::ssize_t>(points.size()), static_cast<py::ssize_t>(4)});
  // mutable_unchecked checks the number of dimensions once and no index afterwards; the loop stays
  // inside because its bound is the same points.size() as in the shape.
  auto cells = table.mutable_unchecked<2>();
  for (py::ssize_t i = 0; i < static_cast<py::ssize_t>(points.size()); ++i) {
    const EnvelopePoint& p = points[static_cast<std::size_t>(i)];
    cells(i, 0) = p.sig3;
    cells(i, 1) = p.sig1;
    cells(i, 2) = p.sigN;
    cells(i, 3) = p.tau;
  }
  return table;
}

// Writes the analysis as a call with the same inputs, for example quarzel.Analysis(30, 50, 10, 0,
// units=0, application=0). The keywords have to match the argument names bound for the class.
// Title and laboratory pairs are not shown.
std::string Repr(const CPythonAnalysis& analysis) {
  const ReportValues& v = analysis.Values();
  std::string text = "quarzel.Analysis(" + ShortestText(v.sigci) + ", " + ShortestText(v.GSI) + ", " +
                     ShortestText(v.mi) + ", " + ShortestText(v.D) + ", units=" +
                     std::to_string(analysis.Model().GetUnits()) + ", application=" + std::to_string(v.application);
  // sig3max is shown only for Custom, and gamma and height only for Tunnels and Slopes, since in
  // the other cases they are not what fixes the fit's upper limit.
  if (v.application == 3) text += ", sig3max=" + ShortestText(v.sig3max);
  if (v.application == 1 || v.application == 2)
    text += ", gamma=" + ShortestText(v.gamma) + ", height=" + ShortestText(v.H);
  return text + ")";
}

py::tuple FitLabData(const py::handle& pairs, long long units) {
  const LabPairs read = PairsOf(pairs);
  const int system = UnitsArgument(units);
  double mi = 0, sigci = 0;
  std::string reason;
  if (!FitLabPairs(read, system, mi, sigci, reason)) Raise(PyExc_ValueError, reason);
  // mi comes first here, while Analysis() takes sigci first, so the pair cannot be passed on in
  // the order it is returned.
  return py::make_tuple(mi, sigci);
}

py::tuple ReadLabData(const std::filesystem::path& path, long long units, bool convert) {
  const int system = UnitsArgument(units);
  LabFileImport import;
  std::string message;
  // The first 12 characters of the message, "cannot open ", pick OSError, so changing that wording
  // in the reader changes the exception a script sees. A shorter message simply compares unequal
  // and gives ValueError.
  if (!ReadLabFile(PathBytes(path), system, convert ? kChoiceConvertData : kChoiceMatchData, import, message))
    Raise(message.compare(0, 12, "cannot open ") == 0 ? PyExc_OSError : PyExc_ValueError, message);
  // The unit system is returned with the pairs because it can differ from the one asked for: psi
  // data read with convert=False comes back in ksi, unit system 2.
  return py::make_tuple(PairList(import.pairs), import.units);
}

std::uint64_t SeedOf(const py::int_& seed) {
  // On failure this returns the largest unsigned value, which is also the valid seed
  // 18446744073709551615, so only PyErr_Occurred() tells the two apart. A seed of -1 fails and
  // becomes "seed: -1 is out of range. ...".
  const unsigned long long value = PyLong_AsUnsignedLongLong(seed.ptr());
  if (PyErr_Occurred()) {
    PyErr_Clear();
    Raise(PyExc_ValueError, "seed: " + py::repr(seed).cast<std::string>() +
                                " is out of range. Please enter a whole number from 0 to 18446744073709551615.");
  }
  return value;
}

py::dict Uncertainty(const CPythonAnalysis& analysis, long long samples, const py::int_& seed,
                     std::optional<std::string> sigci, std::optional<std::string> gsi, std::optional<std::string> mi,
                     std::optional<std::string> d) {
  UncertaintyArguments arguments;
  arguments.samples = samples;
  arguments.seed = SeedOf(seed);
  // Matched by position to the UncertainInput values, so the order matters; the four strings in
  // another order would still compile.
  arguments.distributions = {sigci, gsi, mi, d};
  quarzel::UncertaintyResult result;
  std::string error;
  PythonRunOutcome outcome;
  {
    py::gil_scoped_release unlocked;
    outcome = RunPythonUncertainty(analysis.Model(), arguments, result, error);
  }
  if (outcome == PythonRunOutcome::kRefused) Raise(PyExc_ValueError, error);
  if (outcome == PythonRunOutcome::kFailed) Raise(PyExc_RuntimeError, error);
  py::dict table;
  for (int o = 0; o < quarzel::kOutputCount; ++o) {
    const quarzel::Summary& s = result.summaries[static_cast<std::size_t>(o)];
    py::dict row;
    row["mean"] = s.mean;
    row["sd"] = s.sd;
    row["min"] = s.minimum;
    row["p5"] = s.p5;
    row["p50"] = s.p50;
    row["p95"] = s.p95;
    row["max"] = s.maximum;
    table[quarzel::kOutputNames[o]] = row;
  }
  return table;
}

const char kModuleDoc[] = R"(Quarzel: rock-mass strength with the generalised Hoek-Brown criterion.

The same calculation core as the desktop program and quarzel-cli:

    import quarzel
    a = quarzel.Analysis(30, 50, 10, 0)          # sigci, GSI, mi, D
    a.mb, a.s, a.a, a.c, a.phi                   # constants and the Mohr-Coulomb fit
    a.envelope(100)                              # NumPy array: sig3, sig1, sigN, tau
    b = quarzel.read("examples/granite-tunnel.qzl")
    b.save("copy.qzl"); print(b.report())
    mi, sigci = quarzel.fit_lab_data([(0, 95), (5, 140), (10, 170)])
    pairs, units = quarzel.read_lab_file("examples/granite-triaxial.cvx")
    quarzel.uncertainty(a, 10000, 1, gsi="normal:5")["phi"]["p5"]

Stresses are in the analysis's stress unit (units 0 MPa, 1 ksf, 2 ksi), angles
in degrees. Arguments out of the side bar's ranges raise ValueError with its
message; files that cannot be read or written raise OSError.)";

// The limits and defaults are written out here, not taken from the ranges Make() checks against,
// so a changed range needs a change in this text too.
const char kAnalysisDoc[] = R"(Analysis(sigci, gsi, mi, d, units=0, application=0, sig3max=None, gamma=None, height=None)

One Hoek-Brown analysis, computed at once. Inputs as the side bar takes them:
sigci (at least 1e-7, in the stress unit of `units`), gsi 5 to 100, mi 5 to 40,
d 0 to 1. units: 0 MPa / m / MN/m3, 1 ksf / ft / kip/ft3, 2 ksi / ft / kip/ft3.
application fixes sig3max, the upper limit of the confining stress of the
Mohr-Coulomb fit: 0 General (sigci/4), 1 Tunnels and 2 Slopes (from the unit
weight `gamma` and the tunnel depth or slope `height`; both default to the
unit system's), 3 Custom (`sig3max`, greater than 0; sigci/4 when not given).

Raises ValueError with the side bar's message for a value out of range, e.g.
"GSI: 101 is out of range. Please enter a number from 5 to 100.", and for an
analysis whose results are not finite. The attributes are read-only.)";

}  // namespace

// Runs on import. The name has to match the file name of the built extension, or Python finds no
// entry point in it.
PYBIND11_MODULE(quarzel, m) {
  m.doc() = kModuleDoc;
  RegisterTitleErrors();

  // MakeAnalysis returns a unique_ptr, which pybind11 takes over as the object's holder, so Python
  // owns the analysis. Attributes served by Values() were gathered when it was built and cost no
  // new calculation. What is bound after the constructor takes the analysis as const, which lets
  // envelope() and uncertainty() read it without the interpreter lock.
  py::class_<CPythonAnalysis>(m, "Analysis", kAnalysisDoc)
      .def(py::init(&MakeAnalysis), py::arg("sigci"), py::arg("gsi"), py::arg("mi"), py::arg("d"),
           py::arg("units") = 0, py::arg("application") = 0, py::arg("sig3max") = py::none(),
           py::arg("gamma") = py::none(), py::arg("height") = py::none())
      .def_property_readonly("mb", [](const CPythonAnalysis& a) { return a.Values().mb; }, "Hoek-Brown constant mb.")
      .def_property_readonly("s", [](const CPythonAnalysis& a) { return a.Values().s; }, "Hoek-Brown constant s.")
      .def_property_readonly("a", [](const CPythonAnalysis& a) { return a.Values().a; }, "Hoek-Brown constant a.")
      .def_property_readonly("sigt", [](const CPythonAnalysis& a) { return a.Values().sigt; },
                             "Tensile strength of the rock mass (negative), stress unit.")
      .def_property_readonly("sigc", [](const CPythonAnalysis& a) { return a.Values().sigc; },
                             "Uniaxial compressive strength of the rock mass, stress unit.")
      .def_property_readonly("sigcm", [](const CPythonAnalysis& a) { return a.Values().sigcm; },
                             "Global strength of the rock mass, stress unit.")
      .def_property_readonly("em", [](const CPythonAnalysis& a) { return a.Values().Em; },
                             "Deformation modulus Em of the rock mass, stress unit.")
      .def_property_readonly("sig3max", [](const CPythonAnalysis& a) { return a.Values().sig3max; },
                             "Upper limit of the confining stress of the Mohr-Coulomb fit, stress unit.")
      .def_property_readonly("c", [](const CPythonAnalysis& a) { return a.Values().c; },
                             "Cohesion of the equivalent Mohr-Coulomb line, stress unit.")
      .def_property_readonly("phi", [](const CPythonAnalysis& a) { return a.Values().phi; },
                             "Friction angle of the equivalent Mohr-Coulomb line, degrees.")
      .def_property_readonly("sigci", [](const CPythonAnalysis& a) { return a.Values().sigci; },
                             "Input: intact uniaxial compressive strength, stress unit.")
      .def_property_readonly("gsi", [](const CPythonAnalysis& a) { return a.Values().GSI; }, "Input: GSI.")
      .def_property_readonly("mi", [](const CPythonAnalysis& a) { return a.Values().mi; }, "Input: mi.")
      .def_property_readonly("d", [](const CPythonAnalysis& a) { return a.Values().D; }, "Input: disturbance D.")
      .def_property_readonly("units", [](const CPythonAnalysis& a) { return a.Model().GetUnits(); },
                             "Unit system: 0 MPa, 1 ksf, 2 ksi.")
      .def_property_readonly("application", [](const CPythonAnalysis& a) { return a.Values().application; },
                             "0 General, 1 Tunnels, 2 Slopes, 3 Custom.")
      .def_property_readonly("gamma", [](const CPythonAnalysis& a) { return a.Values().gamma; },
                             "Unit weight (Tunnels and Slopes).")
      .def_property_readonly("height", [](const CPythonAnalysis& a) { return a.Values().H; },
                             "Tunnel depth or slope height (Tunnels and Slopes).")
      .def_property_readonly("title", [](const CPythonAnalysis& a) { return TitleOf(a.TitleBytes()); },
                             "The project title.")
      .def_property_readonly("lab_data", [](const CPythonAnalysis& a) { return PairList(a.Model().GetLabData()); },
                             "The laboratory triaxial pairs as a list of (sig3, sig1), stress unit.")
      .def("envelope", &Envelope, py::arg("n"),
           R"(envelope(n) -> numpy.ndarray of shape (n, 4)

The failure envelope in n points (1 to 10000000) from the tensile strength to
sig3max, one row a point, columns sig3, sig1, sigN, tau (stress unit).)")
      .def(
          "save",
          [](const CPythonAnalysis& a, const std::filesystem::path& path) {
            std::string error;
            if (!a.Save(PathBytes(path), error)) Raise(PyExc_OSError, error);
          },
          py::arg("path"),
          R"(save(path)

Writes the analysis as a .qzl document file, exactly as the program writes it.
The old file is replaced only once the new one is complete; a read-only file,
a folder or a device is refused with OSError.)")
      .def("report", &CPythonAnalysis::Report,
           R"(report() -> str

The Copy Data text of the analysis: tab-separated, CRLF line ends, numbers
with "%g"; the same text as quarzel-cli report.)")
      .def("__repr__", &Repr);

  // Returns a new Analysis owned by Python. The path can be a str, bytes or os.PathLike through
  // pybind11's filesystem conversion, which also serves save and read_lab_file.
  m.def("read", &ReadAnalysis, py::arg("path"),
        R"(read(path) -> Analysis

The analysis of a .qzl document file, with its laboratory pairs as lab_data.
Raises OSError when the file cannot be read and ValueError when its values give
no result (an application outside 0 to 3, results that are not finite).)");

  // pairs is bound as a bare handle, so pybind11 converts nothing and PairsOf() words the errors;
  // a vector parameter would answer bad items with a TypeError.
  m.def("fit_lab_data", &FitLabData, py::arg("pairs"), py::arg("units") = 0,
        R"(fit_lab_data(pairs, units=0) -> (mi, sigci)

Fits mi and sigci of intact rock (s = 1, a = 0.5) to triaxial pairs
(sig3, sig1), given as tuples, lists or the rows of an (n, 2) array, in the
stress unit of `units` (which sets the search's starting values). Raises
ValueError with the reason when it cannot fit: fewer than 2 pairs, a pair that
is not finite or too large, or no convergence.)");

  m.def("read_lab_file", &ReadLabData, py::arg("path"), py::arg("units") = 0, py::arg("convert") = true,
        R"(read_lab_file(path, units=0, convert=True) -> (pairs, units)

The triaxial pairs of a laboratory file, by its extension: Corevex .cvx, comma
.csv, tab .txt or the lab lines of a .qzl document. `units` is the unit system
the pairs are wanted in. A Corevex file in another unit is converted when
`convert` is true ("Convert data to current unit system"); otherwise its pairs
stay in the data's own unit system ("Change unit system to match data"; ksi for
psi data). Returns the pairs as a list of (sig3, sig1) and the unit system they
are in. Raises OSError when the file cannot be opened, ValueError for a file
of another kind or a Corevex file without intact triaxial data.)");

  // samples and seed have no defaults, so a call has to state both and can be repeated. The seed
  // is bound as a Python int so that SeedOf() words the range error. A distribution left at None
  // becomes an empty optional, which the parsing loop skips.
  m.def("uncertainty", &Uncertainty, py::arg("analysis"), py::arg("samples"), py::arg("seed"),
        py::arg("sigci") = py::none(), py::arg("gsi") = py::none(), py::arg("mi") = py::none(),
        py::arg("d") = py::none(),
        R"(uncertainty(analysis, samples, seed, sigci=None, gsi=None, mi=None, d=None) -> dict

A Monte Carlo run of `samples` (1 to 1000000) analyses with the inputs drawn
from distributions, the same results for a seed on any number of cores. Each
input is None (fixed at the analysis value) or a distribution as quarzel-cli
writes it, means taken from the analysis:
    "fixed", "normal:SD", "lognormal:SD", "truncnormal:SD:MIN:MAX",
    "uniform:MIN:MAX", "triangular:MIN:MODE:MAX"
Samples stay inside the side bar's range of each input. Returns the results
table: {output: {"mean", "sd", "min", "p5", "p50", "p95", "max"}} for the
outputs mb, s, a, c, phi, sigt, sigc, sigcm, Em, sig3max. Raises ValueError for
a distribution that does not parse or a count out of range, RuntimeError when a
sample gives a result that is not finite.)");
}
