# %% [markdown]
# # Quarzel from Python
#
# The cells below run as a script (`/usr/bin/python3 examples/quarzel_notebook.py`)
# or one by one in an editor that knows `# %%` cells. They use the `quarzel`
# module that `./scripts/run` builds (see the README) and the example files
# beside this script. Stresses are in each analysis's stress unit, angles in
# degrees.

# %%
import os
import tempfile

import quarzel

here = os.path.dirname(os.path.abspath(__file__))

# %% [markdown]
# ## One analysis
# `Analysis(sigci, gsi, mi, d)` computes at once; the attributes are the side
# bar's results.

# %%
a = quarzel.Analysis(30, 50, 10, 0)
print(a)
print(f"mb = {a.mb:.4f}, s = {a.s:.5f}, a = {a.a:.4f}")
print(f"c = {a.c:.3f} MPa, phi = {a.phi:.2f} deg, sigcm = {a.sigcm:.3f} MPa, Em = {a.em:.0f} MPa")

# %% [markdown]
# ## The envelope as a NumPy array
# Columns sig3, sig1, sigN, tau, from the tensile strength up to sig3max.

# %%
envelope = a.envelope(11)
print("   sig3     sig1     sigN      tau")
for sig3, sig1, sigN, tau in envelope:
    print(f"{sig3:7.3f}  {sig1:7.3f}  {sigN:7.3f}  {tau:7.3f}")
# The same points with named columns.
named = a.envelope(11, named=True)
print("largest shear stress:", named.tau.max())

# %% [markdown]
# ## How GSI moves the Mohr-Coulomb fit
# A tunnel at 300 m in a rock mass of sigci 80 MPa, mi 25.

# %%
print(" GSI      c    phi       Em")
for gsi in range(30, 91, 10):
    t = quarzel.Analysis(80, gsi, 25, 0, application=1, height=300)
    print(f"{gsi:4d} {t.c:6.3f} {t.phi:6.2f} {t.em:8.0f}")

# %% [markdown]
# ## Files: read, report, save
# `read` gives the analysis of a .qzl file with its laboratory pairs;
# `report()` is the Copy Data text; `save` writes the exact file.

# %%
granite = quarzel.read(os.path.join(here, "granite-tunnel.qzl"))
print(granite.title)
print(granite.report().replace("\r\n", "\n"))
with tempfile.TemporaryDirectory() as folder:
    copy = os.path.join(folder, "copy.qzl")
    granite.save(copy)
    print("saved and read back:", quarzel.read(copy).report() == granite.report())

# %% [markdown]
# ## Fitting mi and sigci to triaxial tests
# From a document's own pairs, and from a laboratory file (a Corevex file in
# another unit is converted unless `convert=False`).

# %%
sandstone = quarzel.read(os.path.join(here, "sandstone-lab.qzl"))
mi, sigci = quarzel.fit_lab_data(sandstone.lab_data)
print(f"sandstone: {len(sandstone.lab_data)} tests give mi = {mi:.2f}, sigci = {sigci:.1f} MPa")

pairs, units = quarzel.read_lab_file(os.path.join(here, "granite-triaxial.cvx"))
mi, sigci = quarzel.fit_lab_data(pairs, units=units)
print(f"granite file: {len(pairs)} tests give mi = {mi:.2f}, sigci = {sigci:.1f} MPa")

try:
    quarzel.fit_lab_data(pairs[:1])
except ValueError as reason:
    print("one test is not enough:", reason)

# %% [markdown]
# ## Uncertainty
# GSI and mi scatter; the results table gives the characteristic values.

# %%
table = quarzel.uncertainty(granite, 20000, 1, gsi="normal:5", mi="truncnormal:3:20:40")
print("output        p5       p50       p95")
for output in ("c", "phi", "sigcm", "Em"):
    row = table[output]
    print(f"{output:8s} {row['p5']:9.3f} {row['p50']:9.3f} {row['p95']:9.3f}")

# %% [markdown]
# With `return_samples=True` the run also gives every sample, its inputs and
# results as named columns; `lhs=True` samples a Latin hypercube.

# %%
table, samples = quarzel.uncertainty(granite, 5000, 1, gsi="normal:5", lhs=True, return_samples=True)
low = samples[samples.GSI < granite.gsi - 5]
print(f"{len(low)} of {len(samples)} samples have GSI below {granite.gsi - 5:g}: mean phi {low.phi.mean():.2f} deg")

# %% [markdown]
# ## Bad input gets the side bar's message
# Values out of range raise ValueError; a missing file FileNotFoundError, as
# Python's own open() does.

# %%
try:
    quarzel.Analysis(30, 120, 10, 0)
except ValueError as message:
    print(message)
try:
    quarzel.read(os.path.join(here, "no-such-file.qzl"))
except FileNotFoundError as error:
    print("no such file:", os.path.basename(error.filename))
