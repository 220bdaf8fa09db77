// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/PythonBatch.h"

#include <pybind11/numpy.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "model/AnalysisInputs.h"
#include "python/PythonUncertainty.h"

namespace py = pybind11;

namespace {

// The inputs in the order of the arguments of quarzel.analyse, with the names
// a table's columns are matched against.
enum Input { kSigci, kGsi, kMi, kD, kUnits, kApplication, kSig3max, kGamma, kHeight, kArgumentCount };
constexpr const char* kArgumentNames[kArgumentCount] = {"sigci", "gsi", "mi", "d", "units",
                                                  "application", "sig3max", "gamma", "height"};

py::module_ NumPy() { return py::module_::import("numpy"); }

std::string DtypeText(const py::array& a) { return py::str(a.dtype()).cast<std::string>(); }

// A numeric argument as a float64 array: any array or scalar of booleans,
// integers or floats, or of Python objects that are numbers (None is NaN).
py::array NumbersOf(const py::handle& value, const char* name) {
  const py::module_ np = NumPy();
  py::array a = np.attr("asarray")(value);
  const char kind = a.dtype().kind();
  if (kind == 'b' || kind == 'i' || kind == 'u' || kind == 'f')
    return np.attr("asarray")(a, py::arg("dtype") = np.attr("float64"));
  if (kind == 'O') {
    try {
      return a.attr("astype")(np.attr("float64"));
    } catch (const py::error_already_set& e) {
      if (!e.matches(PyExc_TypeError) && !e.matches(PyExc_ValueError)) throw;
    }
  }
  throw py::type_error(std::string(name) + ": give numbers (scalars or arrays of numbers), not an array of " +
                       DtypeText(a));
}

// The text a refusal quotes for a unit system or application given.
std::string GivenText(const py::handle& value) {
  if (py::isinstance<py::str>(value)) return "\"" + value.cast<std::string>() + "\"";
  return py::str(value).cast<std::string>();
}

// The code of one unit system or application given by number or by name; -1
// (refused by the kernel) for anything else.
int CodeOf(const py::handle& value, int highest, std::optional<int> (*named)(std::string_view)) {
  if (py::isinstance<py::str>(value)) return named(value.cast<std::string>()).value_or(-1);
  if (PyFloat_Check(value.ptr()) || py::isinstance(value, NumPy().attr("floating"))) {
    const double v = value.cast<double>();
    return v >= 0 && v <= highest && v == static_cast<int>(v) ? static_cast<int>(v) : -1;
  }
  PyObject* index = PyNumber_Index(value.ptr());
  if (index == nullptr) {
    PyErr_Clear();
    return -1;
  }
  const py::object number = py::reinterpret_steal<py::object>(index);
  int overflow = 0;
  const long long v = PyLong_AsLongLongAndOverflow(number.ptr(), &overflow);
  return overflow == 0 && v >= 0 && v <= highest ? static_cast<int>(v) : -1;
}

// A unit system or application argument as an array of codes (C int), of the
// argument's own shape; a code the kernel refuses (-1) where it is none.
py::array CodesOf(const py::handle& value, const char* name, int highest,
                  std::optional<int> (*named)(std::string_view)) {
  const py::module_ np = NumPy();
  const py::array a = np.attr("asarray")(value);
  const char kind = a.dtype().kind();
  std::vector<py::ssize_t> shape;
  for (const py::handle extent : py::tuple(a.attr("shape"))) shape.push_back(extent.cast<py::ssize_t>());
  py::array_t<int> codes(shape);
  int* out = codes.mutable_data();
  const auto n = static_cast<std::size_t>(a.size());
  if (kind == 'b' || kind == 'i' || kind == 'u') {
    // Beyond every code either way: clipped so that no value wraps.
    const py::array_t<long long> values =
        np.attr("clip")(a, -1, highest + 1).attr("astype")(np.attr("int64")).attr("ravel")();
    const long long* v = values.data();
    for (std::size_t i = 0; i < n; ++i) out[i] = v[i] >= 0 && v[i] <= highest ? static_cast<int>(v[i]) : -1;
  } else if (kind == 'f') {
    const py::array_t<double> values = np.attr("ravel")(np.attr("asarray")(a, py::arg("dtype") = np.attr("float64")));
    const double* v = values.data();
    for (std::size_t i = 0; i < n; ++i)
      out[i] = v[i] >= 0 && v[i] <= highest && v[i] == static_cast<int>(v[i]) ? static_cast<int>(v[i]) : -1;
  } else if (kind == 'U' || kind == 'S' || kind == 'O') {
    // Few distinct texts in many rows: each is read once.
    const py::object flat = a.attr("ravel")();
    std::vector<int> table;
    py::array_t<long long> inverse;
    try {
      const py::tuple unique = np.attr("unique")(flat, py::arg("return_inverse") = true);
      for (const py::handle item : unique[0]) table.push_back(CodeOf(item, highest, named));
      inverse = np.attr("asarray")(unique[1], py::arg("dtype") = np.attr("int64")).attr("ravel")();
    } catch (const py::error_already_set& e) {
      // Objects that do not sort together (text beside numbers): one by one.
      if (!e.matches(PyExc_TypeError)) throw;
      std::size_t i = 0;
      for (const py::handle item : flat) out[i++] = CodeOf(item, highest, named);
      return codes;
    }
    const long long* k = inverse.data();
    for (std::size_t i = 0; i < n; ++i) out[i] = table[static_cast<std::size_t>(k[i])];
  } else {
    throw py::type_error(std::string(name) + ": give numbers or names, not an array of " + DtypeText(a));
  }
  return codes;
}

std::string ShapeText(const py::handle& shape) { return py::str(shape).cast<std::string>(); }

// The arguments as the kernel's columns, broadcast together: a single value
// repeats (stride 0), an array of the full shape is read where it lies (a
// C-contiguous copy only when it is not one already), any other is broadcast
// into a copy.
struct Broadcast {
  py::tuple shape;
  std::size_t count = 0;
  std::array<py::object, kArgumentCount> given;   // as the caller gave them, or None
  std::array<py::array, kArgumentCount> arrays;   // numbers or codes; unset for None
  std::array<py::array, kArgumentCount> columns;  // what the kernel reads
  UnitColumns in;
};

Broadcast BroadcastInputs(const std::array<py::object, kArgumentCount>& given) {
  const py::module_ np = NumPy();
  Broadcast b;
  b.given = given;
  py::list shapes;
  std::string shapeTexts;
  for (int k = 0; k < kArgumentCount; ++k) {
    if (given[k].is_none()) continue;
    if (k == kUnits)
      b.arrays[k] = CodesOf(given[k], kArgumentNames[k], 2, &UnitSystemNamed);
    else if (k == kApplication)
      b.arrays[k] = CodesOf(given[k], kArgumentNames[k], 3, &ApplicationNamed);
    else
      b.arrays[k] = NumbersOf(given[k], kArgumentNames[k]);
    shapes.append(b.arrays[k].attr("shape"));
    if (b.arrays[k].ndim() > 0)
      shapeTexts += std::string(shapeTexts.empty() ? "" : ", ") + kArgumentNames[k] + " " +
                    ShapeText(b.arrays[k].attr("shape"));
  }
  try {
    b.shape = np.attr("broadcast_shapes")(*shapes);
  } catch (const py::error_already_set& e) {
    if (!e.matches(PyExc_ValueError)) throw;
    throw py::value_error("the arguments' shapes do not broadcast together: " + shapeTexts);
  }
  std::size_t count = 1;
  for (const py::handle extent : b.shape) count *= extent.cast<std::size_t>();
  b.count = count;
  for (int k = 0; k < kArgumentCount; ++k) {
    if (given[k].is_none()) continue;
    const py::array& a = b.arrays[k];
    py::array column;
    std::ptrdiff_t stride = a.itemsize();
    if (a.size() == 1) {
      column = np.attr("ascontiguousarray")(a).attr("ravel")();
      stride = 0;
    } else if (py::tuple(a.attr("shape")).equal(b.shape)) {
      column = np.attr("ascontiguousarray")(a);
    } else {
      column = np.attr("ascontiguousarray")(np.attr("broadcast_to")(a, b.shape));
    }
    b.columns[k] = column;
    const void* data = column.data();
    UnitColumn<double>* numbers[kArgumentCount] = {&b.in.sigci, &b.in.GSI, &b.in.mi, &b.in.D, nullptr,
                                                nullptr, &b.in.sig3max, &b.in.unitWeight, &b.in.height};
    if (k == kUnits || k == kApplication) {
      UnitColumn<int>& c = k == kUnits ? b.in.units : b.in.application;
      c.data = static_cast<const int*>(data);
      c.stride = stride;
    } else {
      numbers[k]->data = static_cast<const double*>(data);
      numbers[k]->stride = stride;
    }
  }
  return b;
}

// A refusal of a field's value words the field, the value and (for the
// height) the application alone: rows that share them share their text.
struct ReasonKey {
  UnitStatus status;
  int application;
  std::uint64_t value;
  bool operator==(const ReasonKey& o) const {
    return status == o.status && application == o.application && value == o.value;
  }
};
struct ReasonKeyHash {
  std::size_t operator()(const ReasonKey& k) const {
    return std::hash<std::uint64_t>()(k.value) ^ (static_cast<std::size_t>(k.status) << 40) ^
           (static_cast<std::size_t>(static_cast<unsigned>(k.application)) << 48);
  }
};

// The status texts: "" for a unit analysed, else its reason, one Python str
// for each distinct reason.
py::array StatusArray(const Broadcast& b, const std::vector<UnitStatus>& status) {
  const py::module_ np = NumPy();
  py::array texts = np.attr("full")(b.shape, "", py::arg("dtype") = "O");
  auto** cells = static_cast<PyObject**>(texts.mutable_data());
  std::unordered_map<std::string, py::str> made;
  std::unordered_map<ReasonKey, py::str, ReasonKeyHash> byValue;
  // The unit systems and applications as given, one item a row, made once each.
  py::object given[kArgumentCount];
  const auto text = [&](const py::str& reason, std::size_t i) {
    Py_DECREF(cells[i]);
    cells[i] = reason.inc_ref().ptr();
  };
  const auto shared = [&](const std::string& reason) -> const py::str& {
    auto found = made.find(reason);
    if (found == made.end()) found = made.emplace(reason, py::str(reason)).first;
    return found->second;
  };
  for (std::size_t i = 0; i < b.count; ++i) {
    const UnitStatus s = status[i];
    if (s == UnitStatus::kAnalysed) continue;
    if (s == UnitStatus::kNotAUnitSystem || s == UnitStatus::kNotAnApplication) {
      // The value as given (a name or a number), not its code.
      const int k = s == UnitStatus::kNotAUnitSystem ? kUnits : kApplication;
      if (!given[k])
        given[k] = np.attr("broadcast_to")(np.attr("asarray")(b.given[k]), b.shape).attr("ravel")().attr("tolist")();
      const py::handle item = PyList_GET_ITEM(given[k].ptr(), static_cast<Py_ssize_t>(i));
      text(shared(k == kUnits ? NotAUnitSystemText(GivenText(item))
                              : NotAnApplicationText(GivenText(item))),
           i);
      continue;
    }
    const AnalysisInputs row = UnitInputsAt(b.in, i);
    ReasonKey key{s, 0, 0};
    if (s < UnitStatus::kFirstResultNotFinite) {
      const auto field =
          static_cast<InputField>(static_cast<int>(s) - static_cast<int>(UnitStatus::kFirstInputRefused));
      const double value = row.Value(field);
      key.application = row.application;
      std::memcpy(&key.value, &value, sizeof value);
    }
    auto found = byValue.find(key);
    if (found == byValue.end()) found = byValue.emplace(key, shared(UnitStatusText(s, row))).first;
    text(found->second, i);
  }
  return texts;
}

py::dict Analyse(const std::array<py::object, kArgumentCount>& given, const WholeNumber& threads) {
  if (const std::optional<std::string> refusal = ThreadsRefusal(threads)) throw py::value_error(*refusal);
  Broadcast b = BroadcastInputs(given);
  const py::module_ np = NumPy();
  std::array<py::array, kResultCount> results;
  UnitResultColumns out;
  for (int r = 0; r < kResultCount; ++r) {
    results[r] = np.attr("empty")(b.shape, py::arg("dtype") = np.attr("float64"));
    out.results[r] = static_cast<double*>(results[r].mutable_data());
  }
  std::vector<UnitStatus> status(b.count);
  out.status = status.data();
  {
    py::gil_scoped_release unlocked;
    AnalyseUnits(b.in, b.count, out, static_cast<int>(threads.value));
  }
  py::dict named;
  for (int r = 0; r < kResultCount; ++r) named[kResultNames[r]] = results[r];
  named["status"] = StatusArray(b, status);
  return named;
}

// The name a table's column is matched by: its text, without surrounding
// blanks, in lower case; none for a column not named by text.
std::optional<std::string> MatchedName(const py::handle& key) {
  if (!py::isinstance<py::str>(key)) return std::nullopt;
  std::string name = key.cast<std::string>();
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!name.empty() && blank(name.front())) name.erase(name.begin());
  while (!name.empty() && blank(name.back())) name.pop_back();
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return name;
}

bool IsDataFrame(const py::handle& table) {
  const py::handle type = py::type::handle_of(table);
  const std::string module = py::str(type.attr("__module__")).cast<std::string>();
  return module.rfind("pandas", 0) == 0 && py::str(type.attr("__name__")).cast<std::string>() == "DataFrame";
}

}  // namespace

py::dict AnalyseArrays(const py::handle& sigci, const py::handle& gsi, const py::handle& mi, const py::handle& d,
                       const py::handle& units, const py::handle& application, const py::handle& sig3max,
                       const py::handle& gamma, const py::handle& height, const WholeNumber& threads) {
  std::array<py::object, kArgumentCount> given;
  const py::handle arguments[kArgumentCount] = {sigci, gsi, mi, d, units, application, sig3max, gamma, height};
  for (int k = 0; k < kArgumentCount; ++k) given[k] = py::reinterpret_borrow<py::object>(arguments[k]);
  for (int k : {kSigci, kGsi, kMi, kD, kUnits, kApplication})
    if (given[k].is_none()) throw py::type_error(std::string(kArgumentNames[k]) + ": give a number or an array, not None");
  return Analyse(given, threads);
}

py::object AnalyseTable(const py::handle& table, const WholeNumber& threads) {
  const bool frame = IsDataFrame(table);
  if (!frame && !py::isinstance<py::dict>(table))
    throw py::type_error("table: give a dict of columns or a pandas DataFrame, not " +
                         py::str(py::type::handle_of(table).attr("__name__")).cast<std::string>());
  const py::list keys = frame ? py::list(table.attr("columns")) : py::list(table.attr("keys")());
  std::array<py::object, kArgumentCount> given;
  given.fill(py::none());
  std::array<std::string, kArgumentCount> givenAs;
  for (const py::handle key : keys) {
    const std::optional<std::string> name = MatchedName(key);
    if (!name) continue;
    for (int k = 0; k < kArgumentCount; ++k) {
      if (*name != kArgumentNames[k]) continue;
      const std::string as = py::repr(key).cast<std::string>();
      if (!given[k].is_none())
        throw py::value_error("table: the columns " + givenAs[k] + " and " + as + " are both " + kArgumentNames[k]);
      py::object column = table[key];
      if (frame) column = column.attr("to_numpy")();
      given[k] = column;
      givenAs[k] = as;
    }
  }
  for (int k : {kSigci, kGsi, kMi})
    if (given[k].is_none()) throw py::value_error(std::string("table: there is no column ") + kArgumentNames[k]);
  py::dict results = Analyse(given, threads);
  if (frame) {
    py::object out = table.attr("copy")(py::arg("deep") = false);
    for (const auto item : results) out.attr("__setitem__")(item.first, item.second);
    return out;
  }
  py::dict out;
  for (const auto item : py::reinterpret_borrow<py::dict>(table)) out[item.first] = item.second;
  for (const auto item : results) out[item.first] = item.second;
  return std::move(out);
}
