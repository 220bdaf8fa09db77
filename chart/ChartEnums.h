// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small enumerations shared by the chart layer.

// Which data layer: the envelopes (Main); marks on the main layer's scales that
// leave the data extents alone (test points drawn beside the envelopes, so the
// automatic axes, the crop and the samplers keep to the envelopes); the samplers'
// overlay drawn on top.
enum class ChartLayer { Main, Overlay, Marks };

// The two drawn axes. The overlay layer shares X and has its own, undrawn Y range.
enum class ChartAxisId { X, Y };

// Sides of the plot area, for margins.
enum class ChartSide { Left, Right, Top, Bottom };

enum class LinePattern { None, Solid, Dashed, Dotted, DashDot };

// Filled markers are filled with the point colour; open ones are outlined.
enum class PointStyle {
  None,
  Dot,
  FilledSquare,
  FilledCircle,
  FilledTriangle,
  FilledDiamond,
  Square,
  Circle,
  Triangle,
  Diamond,
  Cross,
  Plus
};

// Where a text area sits relative to its anchor: BelowRight puts the box's
// top-left corner on the anchor, AboveLeft its bottom-right corner.
enum class TextPlacement { BelowRight, AboveLeft };
