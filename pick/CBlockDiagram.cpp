// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CBlockDiagram.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// Cabinet projection: depth drawn at half its length, 35 degrees above the horizontal.
constexpr double kDepthCos = 0.819;
constexpr double kDepthSin = 0.574;
constexpr double kDepthScale = 0.5;

const QColor kEdgeInk(0x30, 0x30, 0x30);

}  // namespace

// The box must have a positive width and height, because FaceTransform divides by the depth. The
// smaller of two limits sets the drawn depth, so the top face takes at most 45% of the height. A
// box of 200 by 100 allows 52 by width and 78.4 by height: 52 is taken, dx_ is 42.6, dy_ 29.8,
// depth_ 104, and the front face is 157.4 by 70.2.
CBlockDiagram::CBlockDiagram(const QRectF& box) {
  // The receding depth takes about a quarter of the box width.
  const double drawnDepth = std::min(box.width() * 0.26, box.height() * 0.45 / kDepthSin);
  dx_ = drawnDepth * kDepthCos;
  dy_ = drawnDepth * kDepthSin;
  depth_ = drawnDepth / kDepthScale;
  left_ = box.left();
  // The front face starts dy_ below the box top, which leaves room for the top face.
  top_ = box.top() + dy_;
  width_ = box.width() - dx_;
  height_ = box.height() - dy_;
}

QRectF CBlockDiagram::FaceRect(Face face) const {
  switch (face) {
    case kFront:
      return QRectF(0, 0, width_, height_);
    case kTop:
      return QRectF(0, 0, width_, depth_);
    case kSide:
      return QRectF(0, 0, depth_, height_);
  }
  return QRectF();
}

QTransform CBlockDiagram::FaceTransform(Face face) const {
  const double sx = dx_ / depth_;  // one unit of depth, drawn
  const double sy = dy_ / depth_;
  // QTransform(m11, m12, m21, m22, dx, dy): x' = m11 x + m21 y + dx, y' = m12 x + m22 y + dy.
  switch (face) {
    case kFront:
      // The minus sign turns v upward: v = 0 lands on the bottom edge and v = height_ on top_.
      return QTransform(1, 0, 0, -1, left_, top_ + height_);
    case kTop:
      // The origin is the front face's top left corner; s = depth_ moves a point dx_ right and dy_
      // up.
      return QTransform(1, 0, sx, -sy, left_, top_);
    case kSide:
      // The origin is the front face's bottom right corner, so this face shares the edge s = 0
      // with the front.
      return QTransform(sx, -sy, 0, -1, left_ + width_, top_ + height_);
  }
  return QTransform();
}

QPolygonF CBlockDiagram::FacePolygon(Face face) const {
  return FaceTransform(face).map(QPolygonF(FaceRect(face)));
}

QColor CBlockDiagram::Shaded(const QColor& base, Face face) {
  switch (face) {
    case kTop:
      return base.lighter(112);
    case kSide:
      return base.darker(122);
    case kFront:
      break;
  }
  return base;
}

void CBlockDiagram::FillFace(QPainter& painter, Face face, const QColor& base) const {
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Shaded(base, face));
  painter.drawPolygon(FacePolygon(face));
  painter.restore();
}

void CBlockDiagram::DrawOnFace(QPainter& painter, Face face, const QPainterPath& path, const QPen& pen,
                               const QBrush& brush) const {
  painter.save();
  QPainterPath clip;
  clip.addPolygon(FacePolygon(face));
  // Intersecting keeps a clip the caller has already set.
  painter.setClipPath(clip, Qt::IntersectClip);
  painter.setPen(pen);
  painter.setBrush(brush);
  // The path is mapped, not the painter, so the pen keeps its width and is not skewed with the
  // face.
  painter.drawPath(FaceTransform(face).map(path));
  painter.restore();
}

void CBlockDiagram::FillOnFace(QPainter& painter, Face face, const QPainterPath& path, const QColor& base) const {
  DrawOnFace(painter, face, path, Qt::NoPen, Shaded(base, face));
}

void CBlockDiagram::StrokeOnFace(QPainter& painter, Face face, const QPainterPath& path, const QPen& pen) const {
  DrawOnFace(painter, face, path, pen, Qt::NoBrush);
}

void CBlockDiagram::DrawOutline(QPainter& painter) const {
  painter.save();
  QPen pen(kEdgeInk, 1.1);
  pen.setJoinStyle(Qt::RoundJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  for (Face face : {kFront, kTop, kSide}) painter.drawPolygon(FacePolygon(face));
  painter.restore();
}
