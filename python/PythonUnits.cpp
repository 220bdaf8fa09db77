// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/PythonUnits.h"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>
#include <pybind11/stl/filesystem.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "batch/UnitsTable.h"
#include "document/CInputFile.h"

namespace py = pybind11;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The table's columns as the reader gives them.
struct Columns {
  std::vector<std::string> names;  // the passed-through columns' names
  std::vector<std::string> name, status;
  std::vector<std::vector<std::string>> passed;
  std::vector<double> sigci, gsi, mi, d, gamma, height, sig3max;
  std::vector<long long> application, units, line;

  void Add(const UnitRow& row) {
    // A row that could not be read has no values, only its reason.
    const bool read = row.given.empty();
    const AnalysisInputs& in = row.inputs;
    name.push_back(row.name);
    status.push_back(row.status);
    for (std::size_t p = 0; p < passed.size(); ++p) passed[p].push_back(row.passed[p]);
    sigci.push_back(read ? in.sigci : kNaN);
    gsi.push_back(read ? in.GSI : kNaN);
    mi.push_back(read ? in.mi : kNaN);
    d.push_back(read ? in.D : kNaN);
    gamma.push_back(read ? in.unitWeight : kNaN);
    height.push_back(read ? in.height : kNaN);
    sig3max.push_back(read && in.sig3max ? *in.sig3max : kNaN);
    application.push_back(read ? in.application : -1);
    units.push_back(read ? in.units : -1);
    line.push_back(row.line);
  }
};

template <class T>
py::array_t<T> Array(const std::vector<T>& values) {
  py::array_t<T> array(static_cast<py::ssize_t>(values.size()));
  if (!values.empty()) std::memcpy(array.mutable_data(), values.data(), values.size() * sizeof(T));
  return array;
}

py::list Texts(const std::vector<std::string>& values) {
  py::list list(values.size());
  for (std::size_t i = 0; i < values.size(); ++i) list[i] = py::str(values[i]);
  return list;
}

// OSError with the errno the system's text names, as Python's own open raises it.
[[noreturn]] void RaiseOpenError(const std::string& path, const std::string& reason) {
  for (int code = 1; code < 256; ++code)
    if (reason == std::strerror(code)) {
      const py::object error = py::reinterpret_borrow<py::object>(PyExc_OSError)(code, reason, path);
      PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(error.ptr())), error.ptr());
      throw py::error_already_set();
    }
  PyErr_SetString(PyExc_OSError, ("cannot open " + path + ": " + reason).c_str());
  throw py::error_already_set();
}

py::dict ReadUnits(const std::filesystem::path& path, bool decimalComma) {
  const std::string bytes = path.native();
  Columns columns;
  std::string error;
  bool opened = false, read = false;
  {
    py::gil_scoped_release unlocked;
    CInputFile file;
    opened = file.Open(bytes, error);
    if (opened) {
      CUnitsReader reader(file.Stream(), decimalComma);
      if (reader.ReadHeader(error)) {
        columns.names = reader.Header().passNames;
        columns.passed.resize(columns.names.size());
        UnitRow row;
        while (reader.Next(row)) columns.Add(row);
        read = file.ReadSucceeded(error);
      }
    }
  }
  if (!opened) RaiseOpenError(bytes, error);
  if (!read) {
    PyErr_SetString(PyExc_ValueError, (bytes + ": " + error).c_str());
    throw py::error_already_set();
  }
  py::dict table;
  table["name"] = Texts(columns.name);
  table["sigci"] = Array(columns.sigci);
  table["gsi"] = Array(columns.gsi);
  table["mi"] = Array(columns.mi);
  table["d"] = Array(columns.d);
  table["application"] = Array(columns.application);
  table["units"] = Array(columns.units);
  table["gamma"] = Array(columns.gamma);
  table["height"] = Array(columns.height);
  table["sig3max"] = Array(columns.sig3max);
  for (std::size_t p = 0; p < columns.names.size(); ++p) table[py::str(columns.names[p])] = Texts(columns.passed[p]);
  table["status"] = Texts(columns.status);
  table["line"] = Array(columns.line);
  return table;
}

}  // namespace

void RegisterReadUnits(py::module_& module) {
  module.def("read_units", &ReadUnits, py::arg("path"), py::arg("decimal_comma") = false,
             R"(read_units(path, decimal_comma=False) -> dict

A table of units read as quarzel-cli batch reads it: CSV with a header line,
separated by commas, semicolons or tabs, with the columns sigci, gsi and mi and
optionally name, d, application, units, gamma, height and sig3max (names in
any case; a missing column or an empty field takes the value of a new
analysis). Returns a dict of columns in the table's row order: "name" (list of
str); "sigci", "gsi", "mi", "d", "gamma", "height" and "sig3max" (NumPy float
arrays; sig3max NaN where none was given); "application" and "units" (NumPy
int arrays: 0 to 3, 0 to 2); each passed-through column by its name (list of
str); "status" (list of str: empty where the row was read, else why it cannot
be analysed, in the side bar's words; such a row's numbers are NaN and its
application and units -1); "line" (where each row begins in the file). Values
outside the side bar's ranges are read as they are: analysing checks them.
decimal_comma reads 1,5 as 1.5 in a table separated by semicolons. Raises
OSError when the file cannot be opened, ValueError when it holds no table
(a missing required column, a column named twice, no header line).)");
}
