// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CRockSketch.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <cmath>
#include <cstdint>
#include <vector>

#include "pick/CBlockDiagram.h"

namespace {

using Face = CBlockDiagram::Face;
constexpr double kPi = 3.14159265358979323846;

// Materials as they show on the front face.
const QColor kRock(0xd9, 0xd3, 0xc6);
const QColor kSchist(0xcc, 0xc6, 0xb6);
const QColor kSandstone(0xeb, 0xdb, 0xa9);
const QColor kSiltstone(0xbd, 0xb4, 0x9d);
const QColor kShale(0x9a, 0x94, 0x8a);
const QColor kClayShale(0x8b, 0x81, 0x75);
const QColor kClay(0x74, 0x5c, 0x47);
const QColor kInk(0x30, 0x30, 0x30);

// A fixed pseudo-random sequence (a linear congruential generator), so that every
// drawing of a sketch gives the same picture.
class Sequence {
 public:
  // Spreads small neighbouring seeds such as 101 and 102 over the 32-bit state. Unsigned
  // arithmetic wraps on overflow, which is defined and needed here.
  explicit Sequence(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
  // Drops the low 8 bits, the least random ones in such a generator, and divides the remaining 24
  // bits by 2^24. The result is at least 0 and always below 1.
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
  }
  // Each call takes one number from the sequence, so adding or removing a draw changes everything
  // drawn after it in the same sketch.
  double Between(double low, double high) { return low + (high - low) * Next(); }

 private:
  std::uint32_t state_;
};

QPen InkPen(double width, const QColor& colour = kInk) {
  QPen pen(colour, width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// moveTo starts a new subpath, so many separate lines can share one path and be stroked together.
void AddLine(QPainterPath& path, double x1, double y1, double x2, double y2) {
  path.moveTo(x1, y1);
  path.lineTo(x2, y2);
}

// Positions from 0 to length about spacing apart, each moved by up to jitter·spacing.
std::vector<double> Positions(double length, double spacing, Sequence& seq, double jitter = 0.22) {
  std::vector<double> at;
  // For length 100 and spacing 30, n is 3 and step 25, giving positions near 25, 50 and 75, each
  // moved by up to 0.22 · 25 = 5.5. Both ends are left out, and a length shorter than the spacing
  // gives no positions.
  const int n = static_cast<int>(std::floor(length / spacing));
  const double step = length / (n + 1);
  // A jitter below 0.5 keeps the positions in rising order, since neighbours cannot move past each
  // other.
  for (int i = 1; i <= n; ++i) at.push_back(i * step + seq.Between(-jitter, jitter) * step);
  return at;
}

// Lines of one direction (angle in degrees from the u axis) about spacing apart,
// long enough to cross a face of the given size; the face clips them.
QPainterPath LineSet(const QRectF& face, double angle, double spacing, Sequence& seq) {
  QPainterPath path;
  const double a = angle * kPi / 180;
  const QPointF dir(std::cos(a), std::sin(a));
  const QPointF normal(-dir.y(), dir.x());
  const QPointF centre = face.center();
  // The face's diagonal. Offsets of half of it to either side of the centre, and lines running its
  // full length both ways, cover the face at any angle.
  const double reach = std::hypot(face.width(), face.height());
  // The random start keeps sets from lining up with the centre, and each gap is 0.8 to 1.2 times
  // the spacing. The spacing must be positive, or the loop would not end.
  for (double off = -reach / 2 + seq.Between(0, spacing); off < reach / 2; off += spacing * seq.Between(0.8, 1.2)) {
    const QPointF mid = centre + normal * off;
    path.moveTo(mid - dir * reach);
    path.lineTo(mid + dir * reach);
  }
  return path;
}

// Small dots scattered over a rectangle, about one per area pixels.
QPainterPath Stipple(const QRectF& r, double area, double radius, Sequence& seq) {
  QPainterPath path;
  // A rectangle of 60 by 30 with area 9 gets 200 dots. Their centres lie inside it, though a dot
  // at the border reaches over by its radius.
  const int n = static_cast<int>(r.width() * r.height() / area);
  for (int i = 0; i < n; ++i)
    path.addEllipse(QPointF(seq.Between(r.left(), r.right()), seq.Between(r.top(), r.bottom())), radius, radius);
  return path;
}

// Short dashes along the bedding, rows spacing apart.
QPainterPath Dashes(const QRectF& r, double spacing, double length, Sequence& seq) {
  QPainterPath path;
  for (double v = r.top() + spacing * 0.5; v < r.bottom(); v += spacing) {
    // A random start for each row keeps the dashes from forming columns. A step of 1.8 to 2.8
    // lengths leaves gaps of 0.8 to 1.8 lengths, and the last dash may run past the right edge.
    for (double u = r.left() + seq.Between(0, length * 2); u < r.right(); u += length * seq.Between(1.8, 2.8))
      AddLine(path, u, v, u + length, v);
  }
  return path;
}

// An angular piece: a polygon of n corners around a centre, radius varied per corner.
QPainterPath Piece(const QPointF& centre, double radius, int corners, double squash, double angle, Sequence& seq) {
  QPolygonF polygon;
  const double turn = seq.Between(0, 2 * kPi);
  for (int k = 0; k < corners; ++k) {
    // Two neighbours can close in by at most 0.5 radians. With the 5 to 7 corners used here they
    // start at least 0.89 apart, so the corners keep their order and the outline does not cross
    // itself.
    const double a = turn + 2 * kPi * k / corners + seq.Between(-0.25, 0.25);
    const double r = radius * seq.Between(0.7, 1.15);
    // The squash comes before the rotation, so it flattens the piece across its own long axis and
    // the tilt does not distort it.
    polygon << QPointF(r * std::cos(a), r * std::sin(a) * squash);
  }
  QTransform place;
  // Transforms combine in reverse order of the calls: the piece is turned about its own origin
  // first and then moved to the centre.
  place.translate(centre.x(), centre.y());
  place.rotate(angle);
  QPainterPath path;
  path.addPolygon(place.map(polygon));
  // The polygon's last corner is not its first, so without closing the path a stroked outline
  // would lack one edge.
  path.closeSubpath();
  return path;
}

enum class Texture { kNone, kSpeckle, kStipple, kSilt, kDashes, kLaminae };

// Beds are listed from the bottom up, each starting where the one before it ends. LayeredBlock
// takes the last as the top bed.
struct Bed {
  double v0, v1;  // as fractions of the block height, from the bottom
  QColor material;
  Texture texture;
  double jointSpacing;  // as a fraction of the block width; 0 for none
};

// Draws over a fill that is already in place, within r in the face's own coordinates. Tones derive
// from the bed's material, so a new colour needs no second one for its texture. Dot and dash sizes
// are fixed and do not grow with the sketch.
void Texturise(const CBlockDiagram& block, QPainter& painter, Face face, const QRectF& r, const Bed& bed,
               Sequence& seq) {
  switch (bed.texture) {
    case Texture::kNone:
      break;
    case Texture::kSpeckle:
      // Two passes, since a fill has one colour: dark grains first, then fewer light ones.
      // darker(135) divides the brightness by 1.35.
      block.FillOnFace(painter, face, Stipple(r, 9, 0.55, seq), bed.material.darker(135));
      block.FillOnFace(painter, face, Stipple(r, 14, 0.5, seq), bed.material.lighter(112));
      break;
    case Texture::kStipple:
      block.FillOnFace(painter, face, Stipple(r, 7, 0.45, seq), bed.material.darker(150));
      break;
    case Texture::kSilt:
      block.StrokeOnFace(painter, face, Dashes(r, 2.6, 2.2, seq), InkPen(0.45, bed.material.darker(135)));
      break;
    case Texture::kDashes:
      block.StrokeOnFace(painter, face, Dashes(r, 2.2, 3.0, seq), InkPen(0.5, bed.material.darker(145)));
      break;
    case Texture::kLaminae: {
      QPainterPath lines;
      // Evenly spaced and drawn without the sequence, so this texture does not shift the random
      // numbers that follow.
      for (double v = r.top() + 1.2; v < r.bottom(); v += 2.0) AddLine(lines, r.left(), v, r.right(), v);
      block.StrokeOnFace(painter, face, lines, InkPen(0.4, bed.material.darker(140)));
      break;
    }
  }
}

// A block of horizontal beds, each with its texture and its own vertical joints.
void LayeredBlock(QPainter& painter, const QRectF& box, const std::vector<Bed>& beds, std::uint32_t seed) {
  const CBlockDiagram block(box);
  const double W = block.Width(), H = block.Height(), D = block.Depth();
  Sequence seq(seed);
  // beds must not be empty. The reference points into the vector itself, because the joint loop
  // later recognises the top bed by its address.
  const Bed& topBed = beds.back();

  // All fills and textures are finished before any bedding or joint line is drawn; otherwise a
  // later bed's fill could cover part of a line on its border.
  for (const Bed& bed : beds) {
    const double v0 = bed.v0 * H, v1 = bed.v1 * H;
    const QRectF front(0, v0, W, v1 - v0);
    const QRectF side(0, v0, D, v1 - v0);
    QPainterPath frontBand, sideBand;
    frontBand.addRect(front);
    sideBand.addRect(side);
    block.FillOnFace(painter, CBlockDiagram::kFront, frontBand, bed.material);
    block.FillOnFace(painter, CBlockDiagram::kSide, sideBand, bed.material);
    Texturise(block, painter, CBlockDiagram::kFront, front, bed, seq);
    Texturise(block, painter, CBlockDiagram::kSide, side, bed, seq);
  }
  block.FillFace(painter, CBlockDiagram::kTop, topBed.material);
  // Only the last bed is seen from above, so the whole top face takes its material and texture.
  Texturise(block, painter, CBlockDiagram::kTop, block.FaceRect(CBlockDiagram::kTop), topBed, seq);

  // Bedding planes: on the front face and on across the side face.
  QPainterPath frontBedding, sideBedding;
  for (const Bed& bed : beds) {
    // The lowest bed starts on the block's bottom edge, which DrawOutline draws.
    if (bed.v0 <= 0) continue;
    AddLine(frontBedding, 0, bed.v0 * H, W, bed.v0 * H);
    AddLine(sideBedding, 0, bed.v0 * H, D, bed.v0 * H);
  }
  block.StrokeOnFace(painter, CBlockDiagram::kFront, frontBedding, InkPen(0.6));
  block.StrokeOnFace(painter, CBlockDiagram::kSide, sideBedding, InkPen(0.6));

  // Joints stop at the bedding; the top bed's joints run on across the top face.
  QPainterPath frontJoints, sideJoints, topJoints;
  for (const Bed& bed : beds) {
    if (bed.jointSpacing <= 0) continue;
    const double v0 = bed.v0 * H, v1 = bed.v1 * H;
    const std::vector<double> across = Positions(W, bed.jointSpacing * W, seq);
    // The spacing along the depth is also taken from the width W, not from D, so pieces keep
    // similar proportions however deep the block is. A jointSpacing of 0.30 gives 3 joints across
    // the front, hence 4 pieces.
    const std::vector<double> along = Positions(D, bed.jointSpacing * W * 1.1, seq);
    // Each joint leans by 6 % of the bed's thickness from bottom to top.
    for (double u : across) AddLine(frontJoints, u, v0, u + (v1 - v0) * 0.06, v1);
    for (double s : along) AddLine(sideJoints, s, v0, s, v1);
    if (&bed == &topBed) {
      // The same lean is added here, so a line on the top face starts exactly where the front
      // joint reaches the upper edge.
      for (double u : across) AddLine(topJoints, u + (v1 - v0) * 0.06, 0, u + (v1 - v0) * 0.06, D);
      for (double s : along) AddLine(topJoints, 0, s, W, s);
    }
  }
  block.StrokeOnFace(painter, CBlockDiagram::kFront, frontJoints, InkPen(0.8));
  block.StrokeOnFace(painter, CBlockDiagram::kSide, sideJoints, InkPen(0.8));
  block.StrokeOnFace(painter, CBlockDiagram::kTop, topJoints, InkPen(0.8));
  // The outline comes last, over the ends of all the lines.
  block.DrawOutline(painter);
}

void Massive(QPainter& painter, const QRectF& box) {
  const CBlockDiagram block(box);
  const double W = block.Width(), H = block.Height(), D = block.Depth();
  Sequence seq(11);
  // Only the material and texture are read by Texturise; the other fields just complete the Bed.
  const Bed rock{0, 1, kRock, Texture::kSpeckle, 0};
  for (Face face : {CBlockDiagram::kFront, CBlockDiagram::kTop, CBlockDiagram::kSide}) {
    block.FillFace(painter, face, kRock);
    Texturise(block, painter, face, block.FaceRect(face), rock, seq);
  }
  // One widely spaced joint, across the front and on over the top.
  QPainterPath front, top;
  // The front line ends at 0.60 W on the upper edge and the top line starts there, so the two read
  // as one joint. Change both together.
  AddLine(front, 0.70 * W, 0, 0.60 * W, H);
  AddLine(top, 0.60 * W, 0, 0.54 * W, D);
  block.StrokeOnFace(painter, CBlockDiagram::kFront, front, InkPen(0.8));
  block.StrokeOnFace(painter, CBlockDiagram::kTop, top, InkPen(0.8));
  block.DrawOutline(painter);
}

// Three joint sets at right angles: cubes, each a slightly different tone.
void Blocky(QPainter& painter, const QRectF& box) {
  const CBlockDiagram block(box);
  const double W = block.Width(), H = block.Height(), D = block.Depth();
  Sequence seq(23);
  // Boundaries of the cells: three across, three up and two deep. The faces share these arrays, so
  // the joints meet at the block's edges.
  const double us[] = {0, W * 0.34, W * 0.67, W};
  const double vs[] = {0, H * 0.32, H * 0.66, H};
  const double ss[] = {0, D * 0.5, D};
  for (Face face : {CBlockDiagram::kFront, CBlockDiagram::kTop, CBlockDiagram::kSide}) block.FillFace(painter, face, kRock);
  auto cell = [&](Face face, double a0, double a1, double b0, double b1) {
    QPainterPath p;
    p.addRect(QRectF(a0, b0, a1 - a0, b1 - b0));
    // A factor below 100 makes darker return a lighter colour, so the whole numbers 94 to 109 give
    // tones on both sides of kRock.
    block.FillOnFace(painter, face, p, kRock.darker(static_cast<int>(seq.Between(94, 110))));
  };
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) cell(CBlockDiagram::kFront, us[i], us[i + 1], vs[k], vs[k + 1]);
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k) cell(CBlockDiagram::kTop, us[i], us[i + 1], ss[k], ss[k + 1]);
  for (int i = 0; i < 2; ++i)
    for (int k = 0; k < 3; ++k) cell(CBlockDiagram::kSide, ss[i], ss[i + 1], vs[k], vs[k + 1]);
  QPainterPath front, top, side;
  // One loop serves us and vs because both have two inner boundaries. The depth has a single one,
  // ss[1], added after the loop.
  for (int i = 1; i < 3; ++i) {
    AddLine(front, us[i], 0, us[i], H);
    AddLine(front, 0, vs[i], W, vs[i]);
    AddLine(top, us[i], 0, us[i], D);
    AddLine(side, 0, vs[i], D, vs[i]);
  }
  AddLine(top, 0, ss[1], W, ss[1]);
  AddLine(side, ss[1], 0, ss[1], H);
  block.StrokeOnFace(painter, CBlockDiagram::kFront, front, InkPen(0.9));
  block.StrokeOnFace(painter, CBlockDiagram::kTop, top, InkPen(0.9));
  block.StrokeOnFace(painter, CBlockDiagram::kSide, side, InkPen(0.9));
  block.DrawOutline(painter);
}

// Four joint sets: many-sided angular blocks.
void VeryBlocky(QPainter& painter, const QRectF& box) {
  const CBlockDiagram block(box);
  const double W = block.Width();
  Sequence seq(37);
  for (Face face : {CBlockDiagram::kFront, CBlockDiagram::kTop, CBlockDiagram::kSide}) block.FillFace(painter, face, kRock);
  const QRectF front = block.FaceRect(CBlockDiagram::kFront);
  // Four directions on the front cut it into many-sided shapes. Each call draws its own offsets
  // from the sequence, and spacings are fractions of W, so the number of joints stays about the
  // same when the box is scaled.
  QPainterPath joints = LineSet(front, 8, W * 0.22, seq);
  joints.addPath(LineSet(front, 82, W * 0.24, seq));
  joints.addPath(LineSet(front, 40, W * 0.34, seq));
  joints.addPath(LineSet(front, -48, W * 0.40, seq));
  block.StrokeOnFace(painter, CBlockDiagram::kFront, joints, InkPen(0.75));
  // Two sets are enough on each of the smaller faces. They are drawn independently and do not
  // continue the front's lines over the edges.
  QPainterPath top = LineSet(block.FaceRect(CBlockDiagram::kTop), 85, W * 0.24, seq);
  top.addPath(LineSet(block.FaceRect(CBlockDiagram::kTop), 20, W * 0.30, seq));
  block.StrokeOnFace(painter, CBlockDiagram::kTop, top, InkPen(0.75));
  QPainterPath side = LineSet(block.FaceRect(CBlockDiagram::kSide), 5, W * 0.22, seq);
  side.addPath(LineSet(block.FaceRect(CBlockDiagram::kSide), 70, W * 0.28, seq));
  block.StrokeOnFace(painter, CBlockDiagram::kSide, side, InkPen(0.75));
  block.DrawOutline(painter);
}

// Folded beds cut by cross joints: blocky, disturbed, seamy.
void Seamy(QPainter& painter, const QRectF& box) {
  const CBlockDiagram block(box);
  const double W = block.Width(), H = block.Height(), D = block.Depth();
  Sequence seq(41);
  for (Face face : {CBlockDiagram::kFront, CBlockDiagram::kTop, CBlockDiagram::kSide}) block.FillFace(painter, face, kRock);
  const int beds = 6;
  auto fold = [&](int i, double u) { return (i + 0.2) * H / (beds - 0.6) + 0.17 * H * std::sin(2 * kPi * u / (1.25 * W) + 0.5); };
  QPainterPath bedding, joints, side;
  for (int i = 0; i < beds; ++i) {
    bedding.moveTo(0, fold(i, 0));
    // Steps of one unit make the straight segments look like a smooth curve.
    for (double u = 1; u <= W; u += 1) bedding.lineTo(u, fold(i, u));
    // The side's line keeps the height the fold has at u = W, so it joins the front line at the
    // shared edge.
    AddLine(side, 0, fold(i, W), D, fold(i, W));
  }
  // Starts at -1 and ends on line beds, both outside the range of drawn lines, so the strips below
  // the lowest and above the highest line get cross joints too.
  for (int i = -1; i < beds; ++i) {
    for (double u : Positions(W, W * 0.2, seq, 0.35)) {
      const double a = fold(i, u), b = fold(i + 1, u);
      AddLine(joints, u, a, u + (b - a) * 0.25, b);
    }
  }
  // These joints run the full height of the side face, unlike the front's, which each span one
  // bed.
  for (double s : Positions(D, D * 0.4, seq)) AddLine(side, s, 0, s, H);
  block.StrokeOnFace(painter, CBlockDiagram::kFront, bedding, InkPen(0.85));
  block.StrokeOnFace(painter, CBlockDiagram::kFront, joints, InkPen(0.6));
  block.StrokeOnFace(painter, CBlockDiagram::kSide, side, InkPen(0.7));
  QPainterPath top;
  for (double u : Positions(W, W * 0.28, seq)) AddLine(top, u, 0, u + 2, D);
  block.StrokeOnFace(painter, CBlockDiagram::kTop, top, InkPen(0.6));
  block.DrawOutline(painter);
}

// A loose heap of angular and rounded pieces.
void Disintegrated(QPainter& painter, const QRectF& box) {
  // Works directly in the painter's coordinates without a block diagram, so here y grows downwards
  // and the heap stands on the bottom of the box.
  Sequence seq(53);
  const QPointF base(box.center().x(), box.bottom() - 2);
  const double halfWidth = box.width() * 0.48, height = box.height() * 0.80;
  // True within the upper half of an ellipse on the ground line, 0.96 of the box wide and 0.80 of
  // it high. This gives the heap its rounded outline.
  auto inside = [&](const QPointF& p) {
    const double dx = (p.x() - base.x()) / halfWidth, dy = (base.y() - p.y()) / height;
    return dy >= 0 && dx * dx + dy * dy <= 1;
  };
  painter.save();
  // The ground line under the heap.
  painter.setPen(InkPen(0.8));
  painter.drawLine(QPointF(box.left(), base.y() + 0.5), QPointF(box.right(), base.y() + 0.5));
  const double step = 6.2;
  // Rows go from the ground upwards, so upper pieces are painted over the ones they rest on. Rows
  // are 6.2 · 0.86 = 5.3 apart and pieces about 5 to 7 across, which lets them touch and overlap.
  for (double y = base.y() - 3; y > base.y() - height; y -= step * 0.86) {
    for (double x = box.left() + seq.Between(0, step); x < box.right(); x += step * seq.Between(0.9, 1.25)) {
      const QPointF c(x + seq.Between(-1.2, 1.2), y + seq.Between(-1.2, 1.2));
      // Tested after the position is drawn and before the shape is, so a rejected place uses up no
      // numbers for a piece.
      if (!inside(c)) continue;
      const double r = seq.Between(2.4, 3.6);
      QPainterPath piece;
      // About three pieces in ten are rounded; the others are polygons with 5, 6 or 7 corners, as
      // Between(0, 3) stays below 3 and is cut to a whole number.
      if (seq.Next() < 0.3)
        piece.addEllipse(c, r, r * seq.Between(0.7, 0.95));
      else
        piece = Piece(c, r, 5 + static_cast<int>(seq.Between(0, 3)), seq.Between(0.7, 1.0), 0, seq);
      painter.setPen(InkPen(0.7));
      painter.setBrush(kRock.darker(static_cast<int>(seq.Between(92, 120))));
      painter.drawPath(piece);
    }
  }
  painter.restore();
}

// Thin, weak laminae and a few shear planes: no blocks at all.
void Laminated(QPainter& painter, const QRectF& box) {
  const CBlockDiagram block(box);
  const double W = block.Width(), H = block.Height(), D = block.Depth();
  Sequence seq(67);
  for (Face face : {CBlockDiagram::kFront, CBlockDiagram::kTop, CBlockDiagram::kSide}) block.FillFace(painter, face, kSchist);
  QPainterPath laminae, side, shears;
  // Fifteen layers need 14 lines between them, hence the loop from 1 to 14.
  const double spacing = H / 15;
  for (int i = 1; i < 15; ++i) {
    const double c = i * spacing, phase = seq.Between(0, 2 * kPi);
    laminae.moveTo(0, c);
    // A ripple of height 0.9 repeats every 17 units. The random phase differs from line to line,
    // so the ripples do not run in parallel.
    for (double u = 1; u <= W; u += 1) laminae.lineTo(u, c + 0.9 * std::sin(2 * kPi * u / 17 + phase));
    // Starts at the height the front line has at u = W, so the lamina turns the corner without a
    // step, and levels out to c at the far edge.
    AddLine(side, 0, c + 0.9 * std::sin(2 * kPi * W / 17 + phase), D, c);
  }
  AddLine(shears, 0, 0.18 * H, W, 0.42 * H);
  AddLine(shears, 0, 0.58 * H, W, 0.80 * H);
  block.StrokeOnFace(painter, CBlockDiagram::kFront, laminae, InkPen(0.5, kInk.lighter(150)));
  block.StrokeOnFace(painter, CBlockDiagram::kSide, side, InkPen(0.5, kInk.lighter(150)));
  // Stroked after the laminae and twice as wide, so the two shear planes stand out as the main
  // breaks.
  block.StrokeOnFace(painter, CBlockDiagram::kFront, shears, InkPen(1.0));
  QPainterPath top;
  for (double s : {D * 0.3, D * 0.65}) AddLine(top, 0, s, W, s + 1.5);
  block.StrokeOnFace(painter, CBlockDiagram::kTop, top, InkPen(0.5, kInk.lighter(150)));
  block.DrawOutline(painter);
}

// A chaotic, sheared matrix with torn pieces in it (sandstone lenses, clay pockets).
void Chaotic(QPainter& painter, const QRectF& box, const QColor& matrix, bool clayPockets, std::uint32_t seed) {
  // Serves two flysch sketches. They differ in matrix colour, seed and clayPockets, which also
  // changes the number and size of the lenses.
  const CBlockDiagram block(box);
  const double W = block.Width(), H = block.Height();
  Sequence seq(seed);
  for (Face face : {CBlockDiagram::kFront, CBlockDiagram::kTop, CBlockDiagram::kSide}) block.FillFace(painter, face, matrix);
  // Contorted shear surfaces.
  QPainterPath shears;
  for (int i = 0; i < 7; ++i) {
    // The swing, up to 0.2 H, can exceed the H / 7 = 0.14 H between lines. With a different wave
    // and phase for each, the lines may cross, which makes the matrix look contorted.
    const double c = (i + 0.5) * H / 7, amp = seq.Between(0.08, 0.2) * H, wave = seq.Between(0.6, 1.1) * W;
    const double phase = seq.Between(0, 2 * kPi);
    shears.moveTo(0, c);
    for (double u = 1; u <= W; u += 1) shears.lineTo(u, c + amp * std::sin(2 * kPi * u / wave + phase));
  }
  block.StrokeOnFace(painter, CBlockDiagram::kFront, shears, InkPen(0.5, matrix.darker(150)));
  QPainterPath sideLines = LineSet(block.FaceRect(CBlockDiagram::kSide), 12, H / 6, seq);
  block.StrokeOnFace(painter, CBlockDiagram::kSide, sideLines, InkPen(0.5, matrix.darker(150)));
  // Torn lenses of sandstone, and pockets of clay, lying roughly along the shearing.
  QPainterPath lenses, pockets;
  // With clay pockets there are fewer and smaller lenses, radius 0.05 to 0.08 W instead of 0.08 to
  // 0.13 W, leaving room for the pockets.
  const int count = clayPockets ? 7 : 9;
  for (int i = 0; i < count; ++i) {
    const QPointF c(seq.Between(0.1, 0.9) * W, seq.Between(0.12, 0.88) * H);
    const double r = (clayPockets ? seq.Between(0.05, 0.08) : seq.Between(0.08, 0.13)) * W;
    // The squash of 0.3 to 0.5 flattens a piece into a lens, and the tilt of up to 35 degrees
    // keeps it roughly along the shear lines.
    lenses.addPath(Piece(c, r, 7, seq.Between(0.3, 0.5), seq.Between(-35, 35), seq));
  }
  if (clayPockets) {
    for (int i = 0; i < 4; ++i)
      pockets.addEllipse(QPointF(seq.Between(0.15, 0.85) * W, seq.Between(0.15, 0.85) * H), seq.Between(0.06, 0.1) * W,
                         seq.Between(0.05, 0.08) * H);
    // Filled before the lenses, so where the two overlap the sandstone lies on top. The pockets
    // get no outline.
    block.FillOnFace(painter, CBlockDiagram::kFront, pockets, kClay);
  }
  block.FillOnFace(painter, CBlockDiagram::kFront, lenses, kSandstone);
  block.StrokeOnFace(painter, CBlockDiagram::kFront, lenses, InkPen(0.6));
  block.DrawOutline(painter);
}

}  // namespace

// The save and restore pair hands the painter back with its settings unchanged. Each sketch uses a
// seed of its own, so a kind looks the same at every drawing while no two kinds share a random
// pattern.
void CRockSketch::Draw(QPainter& painter, Kind kind, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  const Texture kSand = Texture::kStipple;
  switch (kind) {
    case Kind::kMassive:
      Massive(painter, box);
      break;
    case Kind::kBlocky:
      Blocky(painter, box);
      break;
    case Kind::kVeryBlocky:
      VeryBlocky(painter, box);
      break;
    case Kind::kSeamy:
      Seamy(painter, box);
      break;
    case Kind::kDisintegrated:
      Disintegrated(painter, box);
      break;
    case Kind::kLaminated:
      Laminated(painter, box);
      break;
    case Kind::kFlyschA:
      // Beds tile the height from 0 to 1 without gaps, in fractions. Here a shale band of 4 %
      // parts two thick, widely jointed sandstone beds.
      LayeredBlock(painter, box,
                   {{0, 0.47, kSandstone, kSand, 0.30}, {0.47, 0.51, kShale, Texture::kNone, 0},
                    {0.51, 1, kSandstone, kSand, 0.27}},
                   101);
      break;
    case Kind::kFlyschB:
      // Three sandstone beds take up 84 % of the height and two siltstone beds the rest. Only the
      // sandstone has joints.
      LayeredBlock(painter, box,
                   {{0, 0.28, kSandstone, kSand, 0.26}, {0.28, 0.36, kSiltstone, Texture::kSilt, 0},
                    {0.36, 0.64, kSandstone, kSand, 0.24}, {0.64, 0.72, kSiltstone, Texture::kSilt, 0},
                    {0.72, 1, kSandstone, kSand, 0.26}},
                   102);
      break;
    case Kind::kFlyschC: {
      std::vector<Bed> beds;
      // Six equal beds, sandstone at even i and siltstone at odd i, so sandstone lies at the
      // bottom and siltstone forms the top face.
      for (int i = 0; i < 6; ++i)
        beds.push_back(i % 2 == 0 ? Bed{i / 6.0, (i + 1) / 6.0, kSandstone, kSand, 0.22}
                                  : Bed{i / 6.0, (i + 1) / 6.0, kSiltstone, Texture::kSilt, 0});
      LayeredBlock(painter, box, beds, 103);
      break;
    }
    case Kind::kFlyschD:
      // The balance turns here: siltstone makes up 76 % and the two sandstone beds 24 %.
      LayeredBlock(painter, box,
                   {{0, 0.30, kSiltstone, Texture::kSilt, 0}, {0.30, 0.42, kSandstone, kSand, 0.2},
                    {0.42, 0.70, kSiltstone, Texture::kSilt, 0}, {0.70, 0.82, kSandstone, kSand, 0.2},
                    {0.82, 1, kSiltstone, Texture::kSilt, 0}},
                   104);
      break;
    case Kind::kFlyschE:
      // Sandstone is down to 15 % of the height, in beds with close joints: a spacing of 0.16 W
      // gives 6 joints and so 7 short pieces.
      LayeredBlock(painter, box,
                   {{0, 0.34, kClayShale, Texture::kDashes, 0}, {0.34, 0.42, kSandstone, kSand, 0.16},
                    {0.42, 0.74, kClayShale, Texture::kDashes, 0}, {0.74, 0.81, kSandstone, kSand, 0.16},
                    {0.81, 1, kClayShale, Texture::kDashes, 0}},
                   105);
      break;
    case Kind::kFlyschF:
      // No clay pockets here, so the larger and more numerous lenses are drawn.
      Chaotic(painter, box, kClayShale, false, 106);
      break;
    case Kind::kFlyschG:
      // One thin sandstone bed, 5 % of the height, between two masses of finely laminated shale.
      LayeredBlock(painter, box,
                   {{0, 0.55, kShale, Texture::kLaminae, 0}, {0.55, 0.60, kSandstone, kSand, 0.2},
                    {0.60, 1, kShale, Texture::kLaminae, 0}},
                   107);
      break;
    case Kind::kFlyschH:
      Chaotic(painter, box, kShale, true, 108);
      break;
  }
  painter.restore();
}
