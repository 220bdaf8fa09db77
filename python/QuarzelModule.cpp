// SPDX-License-Identifier: GPL-3.0-or-later
// The Python module "quarzel": the same core as the desktop program and
// quarzel-cli, for scripts and notebooks. Bad arguments raise ValueError with
// the side bar's words (TypeError for an argument of the wrong type); files
// that cannot be read or written raise OSError with the system's errno, so
// Python picks FileNotFoundError, PermissionError and the like. Every entry
// point may be called from several threads: the work itself runs without the
// interpreter lock, on analyses that never change.

#include <pybind11/eval.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <cerrno>
#include <cmath>
#include <climits>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/DocumentFile.h"
#include "document/LabDataReaders.h"
#include "document/LabFileImport.h"
#include "model/AnalysisInputs.h"
#include "model/CHoekBrownModel.h"
#include "model/LabFitReason.h"
#include "model/LabFitStatistics.h"
#include "model/UnitSystem.h"
#include "python/CPythonAnalysis.h"
#include "python/PythonBatch.h"
#include "python/PythonReport.h"
#include "python/PythonUncertainty.h"
#include "python/PythonUnits.h"
#include "python/WholeNumber.h"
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

// The analysis an Analysis object holds. An object made by Analysis.__new__
// alone holds none (pybind11 would read it regardless): TypeError instead.
const CPythonAnalysis& Self(const py::handle& object) {
  if (!py::isinstance<CPythonAnalysis>(object)) Raise(PyExc_TypeError, "analysis: give a quarzel.Analysis");
  auto* instance = reinterpret_cast<py::detail::instance*>(object.ptr());
  const py::detail::value_and_holder held =
      instance->get_value_and_holder(py::detail::get_type_info(typeid(CPythonAnalysis)));
  if (!held || !held.holder_constructed() || held.value_ptr() == nullptr)
    Raise(PyExc_TypeError, "analysis: this quarzel.Analysis was never made; make one with quarzel.Analysis(...)");
  return *held.value_ptr<CPythonAnalysis>();
}

// native() is a std::string where paths are byte strings, as on POSIX systems, so the name reaches
// the file functions without re-encoding.
std::string PathBytes(const std::filesystem::path& path) { return path.native(); }

// The error number whose text the system gives as `reason`; 0 for a reason of
// our own ("not a regular file"). The readers and writers below report the
// system's text (strerror, in the locale of the thread that failed: the
// caller's, or the C locale), so it is looked up both ways.
int ErrorNumberOf(const std::string& reason) {
  for (int code = 1; code < 256; ++code) {
    const char* untranslated = strerrordesc_np(code);
    if (reason == std::strerror(code) || (untranslated != nullptr && reason == untranslated)) return code;
  }
  return 0;
}

// OSError as Python's own file functions raise it: OSError(errno, strerror,
// filename), which Python turns into FileNotFoundError, PermissionError,
// IsADirectoryError and so on. A reason without an error number (a FIFO or a
// device, which would block or never end) gives "WHAT PATH: REASON", as
// shutil words its refusal of special files: Python shows an OSError with a
// filename only as "[Errno N] ...".
[[noreturn]] void RaiseFileError(const char* what, const std::string& path, const std::string& reason) {
  const int code = ErrorNumberOf(reason);
  if (code == 0) Raise(PyExc_OSError, std::string(what) + " " + path + ": " + reason);
  const py::object error =
      py::reinterpret_borrow<py::object>(PyExc_OSError)(code, MessageText(reason), MessageText(path));
  PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(error.ptr())), error.ptr());
  throw py::error_already_set();
}

// Any int (or object with __index__, as numpy's integers), however large;
// TypeError for anything else (a float, a string).
WholeNumber WholeNumberOf(const py::handle& value, const char* name) {
  PyObject* index = PyNumber_Index(value.ptr());
  if (index == nullptr) {
    PyErr_Clear();
    const std::string kind = py::str(py::type::handle_of(value).attr("__name__"));
    Raise(PyExc_TypeError, std::string(name) + ": " + kind + " is not a whole number");
  }
  const py::int_ number = py::reinterpret_steal<py::int_>(index);
  WholeNumber result;
  int overflow = 0;
  result.value = PyLong_AsLongLongAndOverflow(number.ptr(), &overflow);
  result.fits = overflow == 0;
  PyObject* text = PyObject_Str(number.ptr());
  if (text == nullptr) {
    // More digits than Python converts to text.
    PyErr_Clear();
    result.text = overflow > 0 ? "a number beyond 9223372036854775807" : "a number below -9223372036854775808";
  } else {
    result.text = py::reinterpret_steal<py::str>(text).cast<std::string>();
  }
  return result;
}

// Builds a new list on each call, so a script that changes the list does not change the analysis
// it came from.
py::list PairList(const LabPairs& pairs) {
  py::list list;
  for (const LabPair& p : pairs) list.append(py::make_tuple(p.sig3, p.sig1));
  return list;
}

// An (n, 2) array of the pairs, one row a pair.
py::array_t<double> PairArray(const LabPairs& pairs) {
  py::array_t<double> table({static_cast<py::ssize_t>(pairs.size()), static_cast<py::ssize_t>(2)});
  auto cells = table.mutable_unchecked<2>();
  for (py::ssize_t i = 0; i < static_cast<py::ssize_t>(pairs.size()); ++i) {
    cells(i, 0) = pairs[static_cast<std::size_t>(i)].sig3;
    cells(i, 1) = pairs[static_cast<std::size_t>(i)].sig1;
  }
  return table;
}

// Any iterable of (sig3, sig1) pairs: tuples, lists or the rows of an (n, 2) array.
LabPairs PairsOf(const py::handle& pairs, const char* name = "pairs") {
  const std::string prefix = std::string(name) + ": ";
  if (!py::isinstance<py::iterable>(pairs) || py::isinstance<py::str>(pairs) || py::isinstance<py::bytes>(pairs))
    Raise(PyExc_ValueError, prefix + "give a sequence of (sig3, sig1) pairs");
  LabPairs result;
  std::size_t index = 0;
  for (const py::handle item : pairs) {
    // An endless iterable can still be stopped with Ctrl+C.
    if (++index % 65536 == 0 && PyErr_CheckSignals() != 0) throw py::error_already_set();
    const std::string problem = prefix + "item " + std::to_string(index) + " is not a pair of numbers (sig3, sig1)";
    if (!py::isinstance<py::sequence>(item) || py::isinstance<py::str>(item) || py::isinstance<py::bytes>(item))
      Raise(PyExc_ValueError, problem);
    const py::sequence pair = py::reinterpret_borrow<py::sequence>(item);
    if (pair.size() != 2) Raise(PyExc_ValueError, problem);
    try {
      result.push_back({pair[0].cast<double>(), pair[1].cast<double>()});
    } catch (const py::cast_error&) {
      Raise(PyExc_ValueError, problem);
    }
  }
  return result;
}

int UnitsArgument(long long units) {
  if (units < 0 || units > 2)
    Raise(PyExc_ValueError, NotAUnitSystemText(std::to_string(units)));
  return static_cast<int>(units);
}

// A title given as text is stored as UTF-8; as bytes, exactly (a title read
// from an older file in Windows-1252 comes back through pickle this way).
std::string TitleBytesOf(const py::handle& title) {
  if (py::isinstance<py::bytes>(title)) return title.cast<std::string>();
  if (!py::isinstance<py::str>(title)) Raise(PyExc_TypeError, "title: give the title as a str or bytes");
  PyObject* bytes = PyUnicode_AsUTF8String(title.ptr());
  if (bytes == nullptr) throw py::error_already_set();
  return py::reinterpret_steal<py::bytes>(bytes).cast<std::string>();
}

std::unique_ptr<CPythonAnalysis> Made(const AnalysisArguments& arguments) {
  std::string error;
  std::unique_ptr<CPythonAnalysis> analysis = CPythonAnalysis::Make(arguments, error);
  if (!analysis) Raise(PyExc_ValueError, error);
  return analysis;
}

std::unique_ptr<CPythonAnalysis> MakeAnalysis(double sigci, double gsi, double mi, double d, long long units,
                                              long long application, std::optional<double> sig3max,
                                              std::optional<double> gamma, std::optional<double> height,
                                              const py::object& title, const py::object& labData) {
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
  if (!title.is_none()) arguments.title = TitleBytesOf(title);
  if (!labData.is_none()) arguments.labData = PairsOf(labData, "lab_data");
  return Made(arguments);
}

// The positional arguments of Analysis that make `analysis` again, exactly
// (the file's six digits would not do), the title as its bytes: pickle and
// copy call Analysis with them, so what they restore is checked as any call is.
py::tuple ArgumentsOf(const CPythonAnalysis& analysis) {
  const AnalysisArguments a = analysis.Arguments();
  py::list pairs;
  for (const LabPair& p : a.labData) pairs.append(py::make_tuple(p.sig3, p.sig1));
  return py::make_tuple(a.sigci, a.GSI, a.mi, a.D, a.units, a.application,
                        a.sig3max ? py::object(py::float_(*a.sig3max)) : py::object(py::none()), *a.gamma, *a.height,
                        py::bytes(*a.title), py::tuple(pairs));
}

std::unique_ptr<CPythonAnalysis> ReadAnalysis(const std::filesystem::path& path) {
  const std::string bytes = PathBytes(path);
  std::string error;
  ReadFailure failure = ReadFailure::kFile;
  std::unique_ptr<CPythonAnalysis> analysis;
  {
    py::gil_scoped_release unlocked;
    analysis = CPythonAnalysis::Read(bytes, error, failure);
  }
  if (analysis) return analysis;
  if (failure == ReadFailure::kFile) RaiseFileError("cannot open", bytes, error);
  Raise(PyExc_ValueError, error);
}

// Rows of `columns` doubles as a NumPy record array with those field names:
// a view of the same memory, so a[i] is a row and a.name (or a["name"]) a column.
py::object Records(const py::array_t<double>& table, const std::vector<std::string>& names) {
  py::list fields;
  for (const std::string& name : names) fields.append(py::make_tuple(name, "<f8"));
  const py::module_ numpy = py::module_::import("numpy");
  const py::ssize_t rows = table.shape(0);
  return table.attr("view")(numpy.attr("dtype")(fields)).attr("reshape")(rows).attr("view")(numpy.attr("recarray"));
}

py::object Envelope(const py::handle& self, const py::handle& count, bool named) {
  const CPythonAnalysis& analysis = Self(self);
  const WholeNumber n = WholeNumberOf(count, "n");
  std::string error;
  if (!CPythonAnalysis::CheckEnvelopeCount(n, error)) Raise(PyExc_ValueError, error);
  const int points = static_cast<int>(n.value);
  // The points go straight into the array's own buffer.
  py::array_t<double> table({static_cast<py::ssize_t>(points), static_cast<py::ssize_t>(4)});
  double* cells = table.mutable_data();
  bool ok = false;
  {
    py::gil_scoped_release unlocked;
    ok = analysis.Envelope(points, cells, error);
  }
  if (!ok) Raise(PyExc_ValueError, error);
  if (!named) return std::move(table);
  return Records(table, {"sig3", "sig1", "sign", "tau"});
}

// Lab pairs shown in a repr; more are cut with "...", as NumPy cuts a long array.
constexpr std::size_t kReprPairs = 10;

// The call that makes the analysis again: arguments at their defaults are left
// out, so eval(repr(a)) == a for a title in UTF-8 and up to kReprPairs pairs.
std::string Repr(const CPythonAnalysis& analysis) {
  const AnalysisArguments a = analysis.Arguments();
  std::string text = "quarzel.Analysis(" + ShortestText(a.sigci) + ", " + ShortestText(a.GSI) + ", " +
                     ShortestText(a.mi) + ", " + ShortestText(a.D) + ", units=" + std::to_string(a.units) +
                     ", application=" + std::to_string(a.application);
  if (a.sig3max) text += ", sig3max=" + ShortestText(*a.sig3max);
  // The unit system's own unit weight and height, which a new analysis takes.
  CHoekBrownModel defaults;
  defaults.SetUnits(static_cast<int>(a.units));
  int unused = 0;
  double sig3max = 0, gamma = 0, H = 0;
  defaults.GetApplication(unused, sig3max, gamma, H);
  const bool usesDepth = UsesDepth(static_cast<Application>(a.application));
  if (usesDepth || *a.gamma != gamma) text += ", gamma=" + ShortestText(*a.gamma);
  if (usesDepth || *a.height != H) text += ", height=" + ShortestText(*a.height);
  if (*a.title != kDefaultProjectTitle) text += ", title=" + py::repr(TitleOf(*a.title)).cast<std::string>();
  if (!a.labData.empty()) {
    std::string pairs;
    for (std::size_t i = 0; i < a.labData.size(); ++i) {
      if (a.labData.size() > kReprPairs && i == kReprPairs / 2) {
        pairs += ", ...";
        i = a.labData.size() - kReprPairs / 2;
      }
      pairs += std::string(pairs.empty() ? "" : ", ") + "(" + ShortestText(a.labData[i].sig3) + ", " +
               ShortestText(a.labData[i].sig1) + ")";
    }
    text += ", lab_data=[" + pairs + "]";
  }
  return text + ")";
}

// The result of fit_lab_data: a tuple (mi, sigci), as the function returned
// before it gave statistics, so that "mi, sigci = fit_lab_data(...)" and
// comparisons with a tuple keep working, with the statistics as attributes.
constexpr const char* kLabFitClass = R"py(
class LabFit(tuple):
    """fit_lab_data's result: the tuple (mi, sigci) with the fit's statistics.

    mi, sigci      the fitted constants (sigci as given when it was known)
    n              the number of tests used
    r2             r2 of the regression of (sig1 - sig3)**2 on sig3
    rmse           RMS deviation of sig1 from the fitted envelope (stress unit)
    mi_range       the 95 % range (low, high) of mi, or None
    sigci_range    the 95 % range of sigci, or None (None also when sigci was known)
    range_reason   why there are no ranges, or None
    residuals      one per pair: its standardised residual, None for a test left
                   out or when there are too few tests to standardise
    outliers       indices (from 0) of the pairs whose residual exceeds 2.5
    sigci_known    whether sigci was given and mi fitted alone
    """

    def __new__(cls, mi, sigci, **statistics):
        self = tuple.__new__(cls, (mi, sigci))
        self.__dict__.update(statistics)
        return self

    @property
    def mi(self):
        return self[0]

    @property
    def sigci(self):
        return self[1]

    def __repr__(self):
        return "LabFit(mi=%r, sigci=%r, n=%r, r2=%r, rmse=%r, mi_range=%r, sigci_range=%r)" % (
            self[0], self[1], self.n, self.r2, self.rmse, self.mi_range, self.sigci_range)
)py";

py::object FitLabData(const py::handle& pairs, long long units, const py::object& sigci, const py::object& exclude) {
  const LabPairs read = PairsOf(pairs);
  const int system = UnitsArgument(units);
  std::optional<double> known;
  if (!sigci.is_none()) {
    double value = 0;
    try {
      value = py::cast<double>(sigci);
    } catch (const py::cast_error&) {
      Raise(PyExc_TypeError, "sigci: give a number");
    }
    if (!(value > 0) || !std::isfinite(value)) Raise(PyExc_ValueError, "sigci must be a number greater than 0");
    known = value;
  }
  std::vector<bool> leftOut(read.size(), false);
  if (!exclude.is_none()) {
    for (const py::handle item : exclude) {
      long long index = 0;
      try {
        index = py::cast<long long>(item);
      } catch (const py::cast_error&) {
        Raise(PyExc_TypeError, "exclude: give pair indices (whole numbers)");
      }
      if (index < 0 || index >= static_cast<long long>(read.size()))
        Raise(PyExc_ValueError, "exclude: " + std::to_string(index) + " is no pair's index (0 to " +
                                    std::to_string(static_cast<long long>(read.size()) - 1) + ")");
      leftOut[static_cast<std::size_t>(index)] = true;
    }
  }
  LabFitResult fit;
  {
    py::gil_scoped_release unlocked;
    CHoekBrownModel model;
    model.SetUnits(system);
    model.SetLabData(read);
    model.SetLabLeftOut(leftOut);
    fit = FitLabTests(model, known, "");
  }
  if (!fit.fitted) Raise(PyExc_ValueError, fit.reason);
  const LabFitStatistics& st = fit.statistics;
  py::list residuals;
  for (std::size_t i = 0; i < read.size(); ++i) residuals.append(py::none());
  for (std::size_t k = 0; k < st.residuals.size(); ++k) residuals[static_cast<std::size_t>(st.used[k])] = st.residuals[k];
  py::object none = py::none();
  py::object miRange = st.hasRanges ? py::object(py::make_tuple(st.miRange.low, st.miRange.high)) : none;
  py::object sigciRange = st.hasRanges && !st.sigciKnown
                              ? py::object(py::make_tuple(st.sigciRange.low, st.sigciRange.high))
                              : none;
  py::object reason = st.hasRanges ? none : py::object(py::str(st.noRangeReason));
  const py::module_ quarzel = py::module_::import("quarzel");
  return quarzel.attr("LabFit")(st.mi, st.sigci, py::arg("n") = st.n, py::arg("r2") = st.r2,
                                py::arg("rmse") = st.rmse, py::arg("mi_range") = miRange,
                                py::arg("sigci_range") = sigciRange, py::arg("range_reason") = reason,
                                py::arg("residuals") = residuals, py::arg("outliers") = st.outliers,
                                py::arg("sigci_known") = st.sigciKnown);
}

py::tuple ReadLabData(const std::filesystem::path& path, long long units, bool convert) {
  const int system = UnitsArgument(units);
  const std::string bytes = PathBytes(path);
  LabFileImport import;
  std::string message;
  bool read = false;
  {
    py::gil_scoped_release unlocked;
    read = ReadLabFile(bytes, system, convert ? kChoiceConvertData : kChoiceMatchData, import, message);
  }
  if (!read) {
    // "cannot open PATH: REASON" when the file could not be read at all.
    const std::string opening = "cannot open " + bytes + ": ";
    if (message.compare(0, opening.size(), opening) == 0)
      RaiseFileError("cannot open", bytes, message.substr(opening.size()));
    Raise(PyExc_ValueError, message);
  }
  return py::make_tuple(PairList(import.pairs), import.units);
}

std::uint64_t SeedOf(const py::handle& seed) {
  const WholeNumber number = WholeNumberOf(seed, "seed");
  const unsigned long long value = PyLong_AsUnsignedLongLong(py::int_(py::reinterpret_borrow<py::object>(seed)).ptr());
  if (PyErr_Occurred()) {
    PyErr_Clear();
    Raise(PyExc_ValueError,
          "seed: " + number.text + " is out of range. Please enter a whole number from 0 to 18446744073709551615.");
  }
  return value;
}

// One record per sample: the four inputs (a fixed input at its analysis value
// in every row), then the ten results.
py::object SampleRecords(const UncertaintyResult& result) {
  const std::size_t n = static_cast<std::size_t>(result.settings.samples);
  const std::size_t columns = kInputCount + kOutputCount;
  py::array_t<double> table({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(columns)});
  double* cells = table.mutable_data();
  for (std::size_t j = 0; j < kInputCount; ++j) {
    const SampleColumn& column = result.inputSamples[j];
    for (std::size_t i = 0; i < n; ++i) cells[i * columns + j] = column.empty() ? result.analysisInputs[j] : column[i];
  }
  for (std::size_t o = 0; o < kOutputCount; ++o) {
    const SampleColumn& column = result.outputSamples[o];
    for (std::size_t i = 0; i < n; ++i) cells[i * columns + kInputCount + o] = column[i];
  }
  std::vector<std::string> names(std::begin(kInputNames), std::end(kInputNames));
  names.insert(names.end(), std::begin(kOutputNames), std::end(kOutputNames));
  return Records(table, names);
}

py::object Uncertainty(const py::handle& object, const py::handle& samples, const py::handle& seed,
                       std::optional<std::string> sigci, std::optional<std::string> gsi,
                       std::optional<std::string> mi, std::optional<std::string> d, bool lhs,
                       const py::handle& threads, bool returnSamples) {
  const CPythonAnalysis& analysis = Self(object);
  UncertaintyArguments arguments;
  arguments.samples = WholeNumberOf(samples, "samples");
  arguments.seed = SeedOf(seed);
  arguments.distributions = {sigci, gsi, mi, d};
  arguments.latinHypercube = lhs;
  arguments.threads = WholeNumberOf(threads, "threads");
  UncertaintyResult result;
  std::string error;
  PythonRunOutcome outcome;
  {
    py::gil_scoped_release unlocked;
    outcome = RunPythonUncertainty(analysis.Model(), arguments, result, error);
  }
  if (outcome == PythonRunOutcome::kRefused) Raise(PyExc_ValueError, error);
  if (outcome == PythonRunOutcome::kFailed) Raise(PyExc_RuntimeError, error);
  py::dict table;
  for (int o = 0; o < kOutputCount; ++o) {
    const Summary& s = result.summaries[static_cast<std::size_t>(o)];
    py::dict row;
    row["mean"] = s.mean;
    row["sd"] = s.sd;
    row["min"] = s.minimum;
    row["p5"] = s.p5;
    row["p50"] = s.p50;
    row["p95"] = s.p95;
    row["max"] = s.maximum;
    table[kOutputNames[o]] = row;
  }
  if (!returnSamples) return std::move(table);
  return py::make_tuple(table, SampleRecords(result));
}

const char kModuleDoc[] = R"(Quarzel: rock-mass strength with the generalised Hoek-Brown criterion.

The same calculation core as the desktop program and quarzel-cli:

    import quarzel
    a = quarzel.Analysis(30, 50, 10, 0)          # sigci, GSI, mi, D
    a.mb, a.s, a.a, a.c, a.phi                   # constants and the Mohr-Coulomb fit
    a.envelope(100)                              # NumPy array: sig3, sig1, sigN, tau
    a.envelope(100, named=True).tau              # the same as named columns
    b = quarzel.read("examples/granite-tunnel.qzl")
    b.save("copy.qzl"); print(b.report())
    mi, sigci = quarzel.fit_lab_data([(0, 95), (5, 140), (10, 170)])
    pairs, units = quarzel.read_lab_file("examples/granite-triaxial.cvx")
    quarzel.uncertainty(a, 10000, 1, gsi="normal:5")["phi"]["p5"]
    quarzel.analyse(30, numpy.arange(40, 81), 10, 0)["phi"]  # many units at once

Stresses are in the analysis's stress unit (units 0 MPa, 1 ksf, 2 ksi), angles
in degrees. Arguments out of the side bar's ranges raise ValueError with its
message, arguments of the wrong type TypeError; files that cannot be read or
written raise OSError with the system's errno (FileNotFoundError,
PermissionError, IsADirectoryError, ...) and the path as its filename. Every
function may be called from several threads at once.)";

const char kAnalysisDoc[] = R"(Analysis(sigci, gsi, mi, d, units=0, application=0, sig3max=None, gamma=None, height=None, title=None, lab_data=None)

One Hoek-Brown analysis, computed at once. Inputs as the side bar takes them:
sigci (at least 1e-7, in the stress unit of `units`), gsi 5 to 100, mi 5 to 40,
d 0 to 1. units: 0 MPa / m / MN/m3, 1 ksf / ft / kip/ft3, 2 ksi / ft / kip/ft3.
application fixes sig3max, the upper limit of the confining stress of the
Mohr-Coulomb fit: 0 General (sigci/4), 1 Tunnels and 2 Slopes (from the unit
weight `gamma` and the tunnel depth or slope `height`; both default to the
unit system's), 3 Custom (`sig3max`, greater than 0; sigci/4 when not given).
`title` is the project title, one line (a str, or bytes kept as they are; the
program's default when not given), and `lab_data` the laboratory tests as
(sig3, sig1) pairs of finite numbers (tuples, lists or an (n, 2) array).

Raises ValueError with the side bar's message for a value out of range, e.g.
"GSI: 101 is out of range. Please enter a number from 5 to 100.", and for an
analysis whose results are not finite. The attributes are read-only.

Analyses compare equal when every input, the title and the laboratory tests
are equal; they can be hashed, pickled and copied (copy.deepcopy), and
repr(a) is the call that makes the analysis again.)";

}  // namespace

PYBIND11_MODULE(quarzel, m) {
  m.doc() = kModuleDoc;
  m.attr("__version__") = QUARZEL_VERSION;
  // NumPy and pybind11's table of its functions, loaded now, while the import
  // holds the module for itself: loaded on first use, one thread waits inside
  // the function-static guard of that table holding the interpreter lock while
  // the thread that started the loading needs the lock to import NumPy.
  py::module_::import("numpy");
  py::detail::npy_api::get();
  RegisterTitleErrors();

  py::class_<CPythonAnalysis>(m, "Analysis", kAnalysisDoc)
      .def(py::init(&MakeAnalysis), py::arg("sigci"), py::arg("gsi"), py::arg("mi"), py::arg("d"),
           py::arg("units") = 0, py::arg("application") = 0, py::arg("sig3max") = py::none(),
           py::arg("gamma") = py::none(), py::arg("height") = py::none(), py::arg("title") = py::none(),
           py::arg("lab_data") = py::none())
      .def_property_readonly(
          "mb", [](const py::handle& self) { return Self(self).Values().mb; }, "Hoek-Brown constant mb.")
      .def_property_readonly(
          "s", [](const py::handle& self) { return Self(self).Values().s; }, "Hoek-Brown constant s.")
      .def_property_readonly(
          "a", [](const py::handle& self) { return Self(self).Values().a; }, "Hoek-Brown constant a.")
      .def_property_readonly("sigt", [](const py::handle& self) { return Self(self).Values().sigt; },
                             "Tensile strength of the rock mass (negative), stress unit.")
      .def_property_readonly("sigc", [](const py::handle& self) { return Self(self).Values().sigc; },
                             "Uniaxial compressive strength of the rock mass, stress unit.")
      .def_property_readonly("sigcm", [](const py::handle& self) { return Self(self).Values().sigcm; },
                             "Global strength of the rock mass, stress unit.")
      .def_property_readonly("em", [](const py::handle& self) { return Self(self).Values().Em; },
                             "Deformation modulus Em of the rock mass, stress unit.")
      .def_property_readonly("sig3max", [](const py::handle& self) { return Self(self).Values().sig3max; },
                             "Upper limit of the confining stress of the Mohr-Coulomb fit, stress unit.")
      .def_property_readonly("c", [](const py::handle& self) { return Self(self).Values().c; },
                             "Cohesion of the equivalent Mohr-Coulomb line, stress unit.")
      .def_property_readonly("phi", [](const py::handle& self) { return Self(self).Values().phi; },
                             "Friction angle of the equivalent Mohr-Coulomb line, degrees.")
      .def_property_readonly("sigci", [](const py::handle& self) { return Self(self).Values().sigci; },
                             "Input: intact uniaxial compressive strength, stress unit.")
      .def_property_readonly("gsi", [](const py::handle& self) { return Self(self).Values().GSI; }, "Input: GSI.")
      .def_property_readonly("mi", [](const py::handle& self) { return Self(self).Values().mi; }, "Input: mi.")
      .def_property_readonly("d", [](const py::handle& self) { return Self(self).Values().D; }, "Input: disturbance D.")
      .def_property_readonly("units", [](const py::handle& self) { return Self(self).Model().GetUnits(); },
                             "Unit system: 0 MPa, 1 ksf, 2 ksi.")
      .def_property_readonly("application", [](const py::handle& self) { return Self(self).Values().application; },
                             "0 General, 1 Tunnels, 2 Slopes, 3 Custom.")
      .def_property_readonly("gamma", [](const py::handle& self) { return Self(self).Values().gamma; },
                             "Unit weight (Tunnels and Slopes).")
      .def_property_readonly("height", [](const py::handle& self) { return Self(self).Values().H; },
                             "Tunnel depth or slope height (Tunnels and Slopes).")
      .def_property_readonly("title", [](const py::handle& self) { return TitleOf(Self(self).TitleBytes()); },
                             "The project title.")
      .def_property_readonly("lab_data",
                             [](const py::handle& self) { return PairArray(Self(self).Model().GetLabData()); },
                             "The laboratory triaxial pairs as an (n, 2) NumPy array, one row (sig3, sig1) a "
                             "test, stress unit; shape (0, 2) without tests. A copy: changing it changes "
                             "nothing in the analysis.")
      .def("envelope", &Envelope, py::arg("n"), py::arg("named") = false,
           R"(envelope(n, named=False) -> numpy.ndarray

The failure envelope in n points (1 to 10000000) from the tensile strength to
sig3max (stress unit). By default an array of shape (n, 4), one row a point,
columns sig3, sig1, sigN, tau. With named=True a NumPy record array of n
points with the fields sig3, sig1, sign and tau: e.tau or e["tau"] is a
column, e[0] a point.)")
      .def(
          "save",
          [](const py::handle& self, const std::filesystem::path& path) {
            const CPythonAnalysis& a = Self(self);
            const std::string bytes = PathBytes(path);
            std::string error;
            bool saved = false;
            {
              py::gil_scoped_release unlocked;
              saved = a.Save(bytes, error);
            }
            if (!saved) RaiseFileError("cannot write", bytes, error);
          },
          py::arg("path"),
          R"(save(path)

Writes the analysis as a .qzl document file, exactly as the program writes it.
The old file is replaced only once the new one is complete; a read-only file,
a folder or a device is refused with OSError (PermissionError,
IsADirectoryError, ...).)")
      .def("report", [](const py::handle& self) { return Self(self).Report(); },
           R"(report() -> str

The Copy Data text of the analysis: tab-separated, CRLF line ends, numbers
with "%g"; the same text as quarzel-cli report.)")
      .def("__repr__", [](const py::handle& self) { return Repr(Self(self)); })
      .def(
          "__eq__",
          [](const py::handle& self, const py::object& other) -> py::object {
            if (!py::isinstance<CPythonAnalysis>(other)) return py::reinterpret_borrow<py::object>(Py_NotImplemented);
            return py::bool_(Self(self) == Self(other));
          },
          py::is_operator())
      .def("__hash__", [](const py::handle& self) { return py::hash(ArgumentsOf(Self(self))); })
      // Every pickle protocol, copy and deepcopy: a call of the class (pybind11's
      // own state support crashes under protocols 0 and 1).
      // The attributes of an instance of a Python subclass come along as its state.
      .def("__reduce__", [](const py::object& self) {
        const py::tuple call = py::make_tuple(self.attr("__class__"), ArgumentsOf(Self(self)));
        const py::object attributes = py::getattr(self, "__dict__", py::none());
        if (attributes.is_none() || py::len(attributes) == 0) return call;
        return py::make_tuple(call[0], call[1], attributes);
      });

  // Returns a new Analysis owned by Python. The path can be a str, bytes or os.PathLike through
  // pybind11's filesystem conversion, which also serves save and read_lab_file.
  m.def("read", &ReadAnalysis, py::arg("path"),
        R"(read(path) -> Analysis

The analysis of a .qzl document file, with its laboratory pairs as lab_data.
Raises OSError when the file cannot be read (FileNotFoundError,
PermissionError, IsADirectoryError, ...; the path is its filename), and
ValueError naming every problem when the file holds no analysis: it does not
begin as a Quarzel document does, it holds values the side bar would refuse
(a unit system or application that is none, an input out of range), values
that are not finite, or results that are not finite.)");

  py::exec(kLabFitClass, m.attr("__dict__"));
  m.def("fit_lab_data", &FitLabData, py::arg("pairs"), py::arg("units") = 0, py::kw_only(),
        py::arg("sigci") = py::none(), py::arg("exclude") = py::none(),
        R"doc(fit_lab_data(pairs, units=0, *, sigci=None, exclude=None) -> LabFit

Fits mi and sigci of intact rock (s = 1, a = 0.5) to triaxial pairs
(sig3, sig1), given as tuples, lists or the rows of an (n, 2) array, in the
stress unit of `units` (which sets the search's starting values). With
`sigci`, sigci is known and mi is fitted alone. `exclude` lists the indices
(from 0) of pairs left out of the fit. The result is the tuple (mi, sigci),
so "mi, sigci = fit_lab_data(pairs)" works as it always did, with the fit's
statistics as attributes (see LabFit): n, r2, rmse, mi_range, sigci_range,
range_reason, residuals, outliers. Raises ValueError with the reason when it
cannot fit: fewer than 2 pairs, a pair that is not finite or too large, or no
convergence; for mi alone, no test or every test at sig3 = 0, or a sigci that
is not above 0.)doc");

  m.def("read_lab_file", &ReadLabData, py::arg("path"), py::arg("units") = 0, py::arg("convert") = true,
        R"(read_lab_file(path, units=0, convert=True) -> (pairs, units)

The triaxial pairs of a laboratory file, by its extension: Corevex .cvx, comma
.csv, tab .txt or the lab lines of a .qzl document. `units` is the unit system
the pairs are wanted in. A Corevex file in another unit is converted when
`convert` is true ("Convert data to current unit system"); otherwise its pairs
stay in the data's own unit system ("Change unit system to match data"; ksi for
psi data). Returns the pairs as a list of (sig3, sig1) and the unit system they
are in. Raises OSError when the file cannot be opened (FileNotFoundError and
the like), ValueError for a file of another kind or a Corevex file without
intact triaxial data.)");

  m.def(
      "analyse",
      [](const py::handle& sigci, const py::handle& gsi, const py::handle& mi, const py::handle& d,
         const py::handle& units, const py::handle& application, const py::handle& sig3max,
         const py::handle& gamma, const py::handle& height, const py::handle& threads) {
        return AnalyseArrays(sigci, gsi, mi, d, units, application, sig3max, gamma, height,
                             WholeNumberOf(threads, "threads"));
      },
      py::arg("sigci"), py::arg("gsi"), py::arg("mi"), py::arg("d"), py::arg("units") = 0,
      py::arg("application") = 0, py::arg("sig3max") = py::none(), py::arg("gamma") = py::none(),
      py::arg("height") = py::none(), py::arg("threads") = 0,
      R"(analyse(sigci, gsi, mi, d, units=0, application=0, sig3max=None, gamma=None, height=None, threads=0) -> dict

Many units at once, each as quarzel.Analysis would analyse it. Every argument
is a scalar or a NumPy array (or anything numpy.asarray takes), broadcast
together by NumPy's rules. units and application are numbers (0 MPa, 1 ksf,
2 ksi; 0 General, 1 Tunnels, 2 Slopes, 3 Custom) or those names, in any case.
sig3max (Custom), gamma and height (Tunnels and Slopes) left as None take
the side bar's value in each row: sigci/4, and the unit weight and height of
a new analysis in that row's unit system. `threads` is the number of threads
(0 to 256; 0, the default, one per core); the results do not depend on it.

Returns a dict of arrays of the broadcast shape: float64 arrays mb, s, a, c,
phi, sigt, sigc, sigcm, Em and sig3max (stress unit of the row, phi in
degrees), and status, an array of str: "" where the unit was analysed, else
the reason in the side bar's words ("GSI: 101 is out of range. Please enter a
number from 5 to 100."), its results NaN. The units are analysed in C++
without the interpreter lock. Raises TypeError for an argument that holds no
numbers (text in sigci, say), ValueError for shapes that do not broadcast.)");

  m.def(
      "analyse_table",
      [](const py::handle& table, const py::handle& threads) {
        return AnalyseTable(table, WholeNumberOf(threads, "threads"));
      },
      py::arg("table"), py::arg("threads") = 0,
      R"(analyse_table(table, threads=0) -> dict or pandas.DataFrame

analyse() over a table of units: a dict of columns or a pandas DataFrame.
Columns are matched by name without regard to case or surrounding blanks:
sigci, gsi and mi are required; d, units, application, sig3max, gamma and
height are taken when present, else the side bar's value for each row (d 0,
MPa, General). Returns a new table of the same kind: every column of the
given one, then the result columns and status as analyse() gives them (a
result column replaces a column of the same name). Raises ValueError for a
missing required column or two columns of one name (" GSI" and "gsi").)");

  RegisterReadUnits(m);
  RegisterReport(m);
  m.def("uncertainty", &Uncertainty, py::arg("analysis"), py::arg("samples"), py::arg("seed"),
        py::arg("sigci") = py::none(), py::arg("gsi") = py::none(), py::arg("mi") = py::none(),
        py::arg("d") = py::none(), py::arg("lhs") = false, py::arg("threads") = 0,
        py::arg("return_samples") = false,
        R"(uncertainty(analysis, samples, seed, sigci=None, gsi=None, mi=None, d=None, lhs=False, threads=0, return_samples=False) -> dict

A Monte Carlo run of `samples` (1 to 1000000) analyses with the inputs drawn
from distributions, or with lhs=True a Latin hypercube run, as quarzel-cli
uncertainty --lhs. `threads` is the number of threads (0 to 256; 0, the
default, one per core); a seed gives the same results on any number. Each
input is None (fixed at the analysis value) or a distribution as quarzel-cli
writes it, means taken from the analysis:
    "fixed", "normal:SD", "lognormal:SD", "truncnormal:SD:MIN:MAX",
    "uniform:MIN:MAX", "triangular:MIN:MODE:MAX"
Samples stay inside the side bar's range of each input. Returns the results
table: {output: {"mean", "sd", "min", "p5", "p50", "p95", "max"}} for the
outputs mb, s, a, c, phi, sigt, sigc, sigcm, Em, sig3max. With
return_samples=True it returns (table, samples): samples is a NumPy record
array of one record per sample with the fields sigci, GSI, mi, D (a fixed
input at its analysis value) and the ten outputs, so samples.phi is the
column of phi. Raises ValueError for a distribution that does not parse or a
count out of range, RuntimeError when a sample gives a result that is not
finite.)");
}
