// SPDX-License-Identifier: GPL-3.0-or-later
#include "python/PythonReport.h"

#include <pybind11/eval.h>

namespace py = pybind11;

namespace {

// In Python, since it only saves files and runs a program. quarzel-cli is
// looked for in $QUARZEL_CLI, beside the module, in the build tree's cli/
// beside the module's folder, then on the PATH.
constexpr const char kReportSource[] = R"PY(
def report(analyses, path, *, modulus=False, date=False, grayscale=False, paper=None,
           uncertainty=None, samples=10000, seed=1, lhs=False, names=None):
    import os, shutil, subprocess, tempfile
    if isinstance(analyses, Analysis):
        analyses = [analyses]
    analyses = list(analyses)
    if not analyses:
        raise ValueError("no analysis to report")
    for a in analyses:
        if not isinstance(a, Analysis):
            raise TypeError("report takes quarzel.Analysis objects, not " + type(a).__name__)
    if names is not None:
        names = [str(n) for n in names]
        if len(names) != len(analyses):
            raise ValueError("names must give one name per analysis")
    here = os.path.dirname(os.path.abspath(__file__))
    candidates = [os.environ.get("QUARZEL_CLI", ""), os.path.join(here, "quarzel-cli"),
                  os.path.join(os.path.dirname(here), "cli", "quarzel-cli"), shutil.which("quarzel-cli") or ""]
    cli = next((c for c in candidates if c and os.path.isfile(c) and os.access(c, os.X_OK)), None)
    if cli is None:
        raise RuntimeError("quarzel.report needs quarzel-cli, which writes the report: install the quarzel "
                           "package, or name the program in QUARZEL_CLI")
    with tempfile.TemporaryDirectory(prefix="quarzel-report-") as folder:
        files = []
        for i, a in enumerate(analyses):
            name = os.path.basename(names[i]) if names else ""
            name = name or "analysis-%d.qzl" % (i + 1)
            if name in files:
                raise ValueError("names: two analyses are named " + repr(name))
            a.save(os.path.join(folder, name))
            files.append(name)
        words = [cli, "report"] + ["./" + f for f in files] + ["--out", os.path.abspath(os.fspath(path))]
        if modulus: words.append("--modulus")
        if date: words.append("--date")
        if grayscale: words.append("--grayscale")
        if paper is not None: words += ["--paper", str(paper)]
        if uncertainty:
            words.append("--uncertainty")
            for key, dist in dict(uncertainty).items():
                if key.lower() not in ("sigci", "gsi", "mi", "d"):
                    raise ValueError("uncertainty: no input is named " + repr(key) + " (sigci, gsi, mi, d)")
                words += ["--" + key.lower(), str(dist)]
            words += ["--samples", str(int(samples)), "--seed", str(int(seed))]
            if lhs: words.append("--lhs")
        run = subprocess.run(words, cwd=folder, capture_output=True, text=True)
        if run.returncode == 2:
            raise ValueError(run.stderr.strip().splitlines()[0] if run.stderr.strip() else "quarzel-cli refused the report")
        if run.returncode != 0:
            raise OSError(run.stderr.strip() or "quarzel-cli could not write the report")
)PY";

constexpr const char kReportDoc[] =
    R"(report(analyses, path, *, modulus=False, date=False, grayscale=False, paper=None, uncertainty=None, samples=10000, seed=1, lhs=False, names=None)

Writes the analysis report of one Analysis or a list of them to `path`: PDF,
ODF text or HTML by its extension (.pdf, .odt, .html), as quarzel-cli report
--out writes it, which this runs (found in $QUARZEL_CLI, beside the module or
on the PATH; RuntimeError when there is none). modulus adds the modulus
estimates, date the date (SOURCE_DATE_EPOCH's when set), paper is "a4" or
"letter"; uncertainty is a dict of distributions by input ("sigci", "gsi",
"mi", "d") as quarzel.uncertainty takes them. names gives each analysis's
file name in the report. Raises ValueError for a refused request, OSError
when the report cannot be written.)";

}  // namespace

void RegisterReport(py::module_& m) {
  py::dict scope = m.attr("__dict__");
  py::exec(kReportSource, scope);
  m.attr("report").attr("__doc__") = kReportDoc;
}
