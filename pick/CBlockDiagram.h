// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A block of rock drawn in cabinet projection: the front face seen square on, the
// top and right faces receding up and to the right at half scale. Patterns (joints,
// layers, stipple) are built in each face's own coordinates and mapped onto it, so
// that a joint set reads the same on every face it cuts.
//
// Face coordinates: front (u right, v up) over W x H; top (u right, s into the
// picture) over W x D; side (s into the picture, v up) over D x H.

#include <QColor>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

class QBrush;
class QPainter;
class QPen;

class CBlockDiagram {
 public:
  enum Face { kFront = 0, kTop = 1, kSide = 2 };

  // The block fills box: the front face at its bottom left, the receding faces above
  // and to the right of it.
  explicit CBlockDiagram(const QRectF& box);

  double Width() const { return width_; }
  double Height() const { return height_; }
  double Depth() const { return depth_; }
  QRectF FaceRect(Face face) const;
  // Face coordinates to picture pixels.
  QTransform FaceTransform(Face face) const;
  // The face's outline in picture pixels.
  QPolygonF FacePolygon(Face face) const;

  // A material colour as it shows on a face: the top in the light, the side in shade.
  static QColor Shaded(const QColor& base, Face face);

  // Fills the whole face.
  void FillFace(QPainter& painter, Face face, const QColor& base) const;
  // Fills or strokes a path given in face coordinates, clipped to the face.
  void FillOnFace(QPainter& painter, Face face, const QPainterPath& path, const QColor& base) const;
  void StrokeOnFace(QPainter& painter, Face face, const QPainterPath& path, const QPen& pen) const;
  // The block's edges, over whatever the faces hold.
  void DrawOutline(QPainter& painter) const;

 private:
  void DrawOnFace(QPainter& painter, Face face, const QPainterPath& path, const QPen& pen, const QBrush& brush) const;

  double left_;
  double top_;  // top of the front face
  double width_;
  double height_;
  double depth_;
  double dx_;  // the depth as drawn: right and up
  double dy_;
};
