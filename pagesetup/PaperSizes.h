// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The paper sizes Page Setup offers, and how a size is named and remembered.
// The list is every size QPageSize knows by name (not Custom), Letter and A4
// first and then the rest in QPageSize's order; a printer that offers fewer
// gives them in the same order. A size is named by its QPageSize key ("Letter",
// "A4", "Legal"), which the settings store keeps and quarzel-cli print --paper
// takes (without regard to case). The user's choice is the text value
// "Paper Size" of the application's settings key; without it the printer
// keeps its own paper (the PDF output the locale's).

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include <optional>

class CRegistryKey;

// The value of the application's settings key that holds the chosen paper.
extern const char kPaperSizeValue[];

// Every size of the list, in its order.
QList<QPageSize::PageSizeId> KnownPaperSizes();
// The named ones of `offered`, in the list's order and each once.
QList<QPageSize::PageSizeId> OrderedPaperSizes(const QList<QPageSize>& offered);

QString PaperKey(QPageSize::PageSizeId id);
// The size named `key` (any case); nothing for a name the list does not hold.
std::optional<QPageSize::PageSizeId> PaperForKey(const QString& key);

// Units of a page layout or a page size in one inch: lengths are divided by it,
// so that they are read as the paper and the layout define them and not through
// Qt's rounded conversions (A4 in whole points, say).
double UnitsPerInch(QPageLayout::Unit unit);
// The paper upright, in inches, as its definition gives it.
QSizeF PaperInches(const QPageSize& paper);

// The chosen paper in `store`'s settings; nothing when none was chosen or the
// stored name is not a size of the list.
std::optional<QPageSize::PageSizeId> RememberedPaper(const CRegistryKey& store);
// False when the store refused the value.
bool RememberPaper(const CRegistryKey& store, QPageSize::PageSizeId id);
