// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagesetup/PaperSizes.h"

#include <algorithm>

#include "settings/CRegistryKey.h"

// Turns Qt page size ids into an ordered list of named papers, converts them to text keys and
// back, and keeps one chosen key in the settings store. Listing, naming and lookup share one test
// for a named size, so a size that can be written can also be found again when read. The lookup
// searches the same list that is offered, ignoring case.
const char kPaperSizeValue[] = "Paper Size";

namespace {

bool Named(QPageSize::PageSizeId id) { return id != QPageSize::Custom && !QPageSize::key(id).isEmpty(); }

// The place of a size in the list: Letter, A4, then QPageSize's order.
int Rank(QPageSize::PageSizeId id) {
  // Enum values are not negative, so -2 and -1 sort these two ahead of every other size.
  if (id == QPageSize::Letter) return -2;
  if (id == QPageSize::A4) return -1;
  return static_cast<int>(id);
}

}  // namespace

QList<QPageSize::PageSizeId> KnownPaperSizes() {
  QList<QPageSize::PageSizeId> sizes;
  for (int i = 0; i <= static_cast<int>(QPageSize::LastPageSize); ++i) {
    const auto id = static_cast<QPageSize::PageSizeId>(i);
    if (Named(id)) sizes.append(id);
  }
  std::stable_sort(sizes.begin(), sizes.end(),
                   [](QPageSize::PageSizeId a, QPageSize::PageSizeId b) { return Rank(a) < Rank(b); });
  return sizes;
}

QList<QPageSize::PageSizeId> OrderedPaperSizes(const QList<QPageSize>& offered) {
  QList<QPageSize::PageSizeId> sizes;
  for (const QPageSize& size : offered) {
    const QPageSize::PageSizeId id = size.id();
    // Several offered sizes may carry one id; only the first is added. Custom sizes have no usable
    // name and are dropped.
    if (Named(id) && !sizes.contains(id)) sizes.append(id);
  }
  std::stable_sort(sizes.begin(), sizes.end(),
                   [](QPageSize::PageSizeId a, QPageSize::PageSizeId b) { return Rank(a) < Rank(b); });
  return sizes;
}

QString PaperKey(QPageSize::PageSizeId id) { return Named(id) ? QPageSize::key(id) : QString(); }

std::optional<QPageSize::PageSizeId> PaperForKey(const QString& key) {
  if (key.isEmpty()) return std::nullopt;
  for (QPageSize::PageSizeId id : KnownPaperSizes())
    if (QPageSize::key(id).compare(key, Qt::CaseInsensitive) == 0) return id;
  return std::nullopt;
}

double UnitsPerInch(QPageLayout::Unit unit) {
  switch (unit) {
    case QPageLayout::Millimeter: return 25.4;
    case QPageLayout::Point: return 72;
    case QPageLayout::Inch: return 1;
    case QPageLayout::Pica: return 6;
    // A didot is taken as 0.375 mm and a cicero as twelve of them, 4.5 mm: about 67.7 and 5.64 to
    // the inch.
    case QPageLayout::Didot: return 25.4 / 0.375;
    case QPageLayout::Cicero: return 25.4 / 4.5;
  }
  return 72;
}

QSizeF PaperInches(const QPageSize& paper) {
  // The two unit enums name the same units in the same order.
  const QPageSize::Unit unit = paper.definitionUnits();
  // A4, defined as 210 by 297 mm, gives about 8.27 by 11.69; Letter is defined in inches and is
  // divided by 1.
  return paper.size(unit) / UnitsPerInch(static_cast<QPageLayout::Unit>(unit));
}

std::optional<QPageSize::PageSizeId> RememberedPaper(const CRegistryKey& store) {
  CRegistryKey key = store;
  if (!key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), false)) return std::nullopt;
  return PaperForKey(key.ReadString(QString::fromLatin1(kPaperSizeValue)));
}

bool RememberPaper(const CRegistryKey& store, QPageSize::PageSizeId id) {
  const QString name = PaperKey(id);
  // An unnamed size is refused before the store is opened, so an earlier choice stays as it was.
  if (name.isEmpty()) return false;
  CRegistryKey key = store;
  return key.Open(QString::fromLatin1(CRegistryKey::kSettingsPath), true) &&
         key.WriteString(QString::fromLatin1(kPaperSizeValue), name);
}
