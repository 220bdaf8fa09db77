# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what a spreadsheet reader finds in an .xlsx workbook, one fact a line,
for the workbook tests to compare: every cell of the first sheet with its type,
then each chart with its place in points, titles, legend and series."""
import sys

import openpyxl

# Default cell sizes of a new sheet, in pixels at 96 per inch.
COL_PX, ROW_PX, EMU_PER_PX = 64, 20, 9525


def text_of(title):
    if title is None or title.tx is None or title.tx.rich is None:
        return ""
    return "".join(run.t for p in title.tx.rich.p for run in (p.r or []))


def points(cells, offset, cell_px):
    return (cells * cell_px + offset / EMU_PER_PX) * 0.75


def main(path):
    ws = openpyxl.load_workbook(path).worksheets[0]
    print("sheet", ws.title)
    for row in ws.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            kind = "n" if isinstance(cell.value, (int, float)) else "s"
            value = repr(float(cell.value)) if kind == "n" else cell.value
            print("cell", cell.coordinate, kind, value)
    print("charts", len(ws._charts))
    for chart in ws._charts:
        a = chart.anchor
        left = points(a._from.col, a._from.colOff, COL_PX)
        top = points(a._from.row, a._from.rowOff, ROW_PX)
        right = points(a.to.col, a.to.colOff, COL_PX)
        bottom = points(a.to.row, a.to.rowOff, ROW_PX)
        legend = chart.legend.position if chart.legend is not None else "none"
        print("chart", type(chart).__name__, chart.scatterStyle, "legend", legend,
              "at %.2f %.2f %.2f %.2f" % (left, top, right - left, bottom - top))
        print("title", text_of(chart.title))
        print("xtitle", text_of(chart.x_axis.title))
        print("ytitle", text_of(chart.y_axis.title))
        for s in chart.series:
            if s.tx is None:
                name = "-"
            elif s.tx.strRef is not None:
                name = "=" + s.tx.strRef.f
            else:
                name = s.tx.v
            print("series", name, s.xVal.numRef.f, s.yVal.numRef.f)


if __name__ == "__main__":
    main(sys.argv[1])
