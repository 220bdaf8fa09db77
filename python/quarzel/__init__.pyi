# SPDX-License-Identifier: GPL-3.0-or-later
"""Types of the Python module quarzel, as its functions' docstrings describe them."""

import os
from typing import Any, Literal, Optional, Sequence, Tuple, TypeVar, Union, overload

import numpy
import numpy.typing

__version__: str

# A path: str, bytes (used as the bytes given) or os.PathLike.
_Path = Union[str, bytes, os.PathLike[str], os.PathLike[bytes]]
# (sig3, sig1) pairs: tuples, lists or the rows of an (n, 2) array.
_Pairs = Union[Sequence[Sequence[float]], numpy.typing.ArrayLike]
# A scalar or an array of them, broadcast by NumPy's rules.
_Numbers = numpy.typing.ArrayLike
# A unit system or an application by number or by name (analyse only).
_Choice = Union[int, str, numpy.typing.ArrayLike]
_Table = TypeVar("_Table")


class Analysis:
    def __init__(
        self,
        sigci: float,
        gsi: float,
        mi: float,
        d: float,
        units: int = 0,
        application: int = 0,
        sig3max: Optional[float] = None,
        gamma: Optional[float] = None,
        height: Optional[float] = None,
        title: Union[str, bytes, None] = None,
        lab_data: Optional[_Pairs] = None,
    ) -> None: ...
    @property
    def mb(self) -> float: ...
    @property
    def s(self) -> float: ...
    @property
    def a(self) -> float: ...
    @property
    def sigt(self) -> float: ...
    @property
    def sigc(self) -> float: ...
    @property
    def sigcm(self) -> float: ...
    @property
    def em(self) -> float: ...
    @property
    def sig3max(self) -> float: ...
    @property
    def c(self) -> float: ...
    @property
    def phi(self) -> float: ...
    @property
    def sigci(self) -> float: ...
    @property
    def gsi(self) -> float: ...
    @property
    def mi(self) -> float: ...
    @property
    def d(self) -> float: ...
    @property
    def units(self) -> int: ...
    @property
    def application(self) -> int: ...
    @property
    def gamma(self) -> float: ...
    @property
    def height(self) -> float: ...
    @property
    def title(self) -> str: ...
    @property
    def lab_data(self) -> numpy.ndarray[Any, numpy.dtype[numpy.float64]]: ...
    @overload
    def envelope(self, n: int, named: Literal[False] = False) -> numpy.ndarray[Any, numpy.dtype[numpy.float64]]: ...
    @overload
    def envelope(self, n: int, named: Literal[True]) -> numpy.recarray[Any, Any]: ...
    @overload
    def envelope(self, n: int, named: bool) -> numpy.ndarray[Any, Any]: ...
    def save(self, path: _Path) -> None: ...
    def report(self) -> str: ...
    def __eq__(self, other: object) -> bool: ...
    def __hash__(self) -> int: ...
    def __reduce__(self) -> Tuple[Any, ...]: ...


def read(path: _Path) -> Analysis: ...


class LabFit(Tuple[float, float]):
    n: int
    r2: float
    rmse: float
    mi_range: Optional[Tuple[float, float]]
    sigci_range: Optional[Tuple[float, float]]
    range_reason: Optional[str]
    residuals: list[Optional[float]]
    outliers: list[int]
    sigci_known: bool
    def __new__(cls, mi: float, sigci: float, **statistics: Any) -> "LabFit": ...
    @property
    def mi(self) -> float: ...
    @property
    def sigci(self) -> float: ...


def fit_lab_data(
    pairs: _Pairs, units: int = 0, *, sigci: Optional[float] = None, exclude: Optional[Sequence[int]] = None
) -> LabFit: ...


def read_lab_file(path: _Path, units: int = 0, convert: bool = True) -> Tuple[list[Tuple[float, float]], int]: ...


def analyse(
    sigci: _Numbers,
    gsi: _Numbers,
    mi: _Numbers,
    d: _Numbers,
    units: _Choice = 0,
    application: _Choice = 0,
    sig3max: Optional[_Numbers] = None,
    gamma: Optional[_Numbers] = None,
    height: Optional[_Numbers] = None,
    threads: int = 0,
) -> dict[str, numpy.ndarray[Any, Any]]: ...


def analyse_table(table: _Table, threads: int = 0) -> _Table: ...


def read_units(path: _Path, decimal_comma: bool = False) -> dict[str, Any]: ...


# A report of the analyses (PDF, ODT or HTML by the path's extension), written
# by quarzel-cli report; each may be named.
def report(
    analyses: Union[Analysis, Sequence[Analysis]],
    path: _Path,
    *,
    modulus: bool = False,
    date: bool = False,
    grayscale: bool = False,
    paper: Optional[str] = None,
    uncertainty: Optional[dict[str, str]] = None,
    samples: int = 10000,
    seed: int = 1,
    lhs: bool = False,
    names: Optional[Sequence[str]] = None,
) -> None: ...


# {output: {"mean", "sd", "min", "p5", "p50", "p95", "max"}}
_Summary = dict[str, dict[str, float]]


@overload
def uncertainty(
    analysis: Analysis,
    samples: int,
    seed: int,
    sigci: Optional[str] = None,
    gsi: Optional[str] = None,
    mi: Optional[str] = None,
    d: Optional[str] = None,
    lhs: bool = False,
    threads: int = 0,
    return_samples: Literal[False] = False,
) -> _Summary: ...
@overload
def uncertainty(
    analysis: Analysis,
    samples: int,
    seed: int,
    sigci: Optional[str] = None,
    gsi: Optional[str] = None,
    mi: Optional[str] = None,
    d: Optional[str] = None,
    lhs: bool = False,
    threads: int = 0,
    *,
    return_samples: Literal[True],
) -> Tuple[_Summary, numpy.recarray[Any, Any]]: ...
@overload
def uncertainty(
    analysis: Analysis,
    samples: int,
    seed: int,
    sigci: Optional[str] = None,
    gsi: Optional[str] = None,
    mi: Optional[str] = None,
    d: Optional[str] = None,
    lhs: bool = False,
    threads: int = 0,
    return_samples: bool = False,
) -> Union[_Summary, Tuple[_Summary, numpy.recarray[Any, Any]]]: ...
