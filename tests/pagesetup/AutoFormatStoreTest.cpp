// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include <cstring>

#include "pagesetup/CAutoFormatStore.h"
#include "tests/pagesetup/TempSharedSettings.h"

namespace {

// Checks CAutoFormatStore from both sides: formats go in through Save and are looked at as raw
// stored values, or raw values are planted and come back through Read and List. Each test takes
// its store from a TempSharedSettings of its own, so no test sees another's formats. Save returns
// the key it used, which can differ from the name typed, so names with slashes are read and
// deleted by that key.
PageLayout Margins(int portrait, double top, double bottom, double left, double right) {
  PageLayout layout;
  layout.portrait = portrait;
  layout.top = top;
  layout.bottom = bottom;
  layout.left = left;
  layout.right = right;
  return layout;
}

// Copies the double's memory as it lies, so a comparison with a stored value is bit for bit.
QByteArray DoubleBytes(double value) {
  QByteArray bytes(8, '\0');
  std::memcpy(bytes.data(), &value, 8);  // the test machines are little-endian
  return bytes;
}

QStringList Names(const QList<CAutoFormatStore::Entry>& entries) {
  QStringList names;
  for (const auto& entry : entries) names << entry.name;
  return names;
}

}  // namespace

TEST(AutoFormatStore, SavesFiveValuesOfTheirExactSizes) {
  TempSharedSettings settings;
  const CAutoFormatStore store = settings.Store();
  const auto key = store.Save(QStringLiteral("Report"), Margins(1, 0.75, 1.25, 1.5, 0.5));
  ASSERT_TRUE(key);
  EXPECT_EQ(*key, QStringLiteral("Report"));

  const QByteArray portrait = settings.Stored("Report/portrait").toByteArray();
  ASSERT_EQ(portrait.size(), 4);
  // The length 4 is needed: the literal holds zero bytes, and without it the array would stop
  // after the first byte.
  EXPECT_EQ(portrait, QByteArray("\x01\x00\x00\x00", 4));
  EXPECT_EQ(settings.Stored("Report/top").toByteArray(), DoubleBytes(0.75));
  EXPECT_EQ(settings.Stored("Report/bottom").toByteArray(), DoubleBytes(1.25));
  EXPECT_EQ(settings.Stored("Report/left").toByteArray(), DoubleBytes(1.5));
  EXPECT_EQ(settings.Stored("Report/right").toByteArray(), DoubleBytes(0.5));

  const auto read = store.Read(*key);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->portrait, 1);
  EXPECT_EQ(read->top, 0.75);
  EXPECT_EQ(read->bottom, 1.25);
  EXPECT_EQ(read->left, 1.5);
  EXPECT_EQ(read->right, 0.5);
}

TEST(AutoFormatStore, ValuesOfAnotherSizeCountAsMissing) {
  TempSharedSettings settings;
  // A portrait value must have 4 bytes and a margin 8, so these two have the right type but the
  // wrong length. Left is text, right is never planted, and only bottom is well formed.
  settings.Plant("Odd/portrait", QByteArray(8, '\0'));
  settings.Plant("Odd/top", QByteArray(4, '\x01'));
  settings.Plant("Odd/bottom", DoubleBytes(2.5));
  settings.Plant("Odd/left", QString("1.5"));
  const auto read = settings.Store().Read("Odd");
  // The format itself still counts as found; each unusable value is empty on its own and does not
  // spoil the good one.
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->portrait);
  EXPECT_FALSE(read->top);
  EXPECT_EQ(read->bottom, 2.5);
  EXPECT_FALSE(read->left);
  EXPECT_FALSE(read->right);

  EXPECT_FALSE(settings.Store().Read("Absent"));
  EXPECT_FALSE(settings.Store().Read(QString()));
}

TEST(AutoFormatStore, AnyNameIsListedAsTyped) {
  const QString names[] = {
      "x",        "Site report",      "a/b",         "back\\slash", " leading",  "trailing ",
      "%%kept",   "50% smaller",      "Tab\there",   "M\u00fchlbach \u00b0", "General", "=;#[]",
  };
  TempSharedSettings settings;
  const CAutoFormatStore store = settings.Store();
  double top = 0.5;
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const auto key = store.Save(name, Margins(0, top, 1, 1, 1));
    ASSERT_TRUE(key);
    // A slash separates the sub-key from its values, as in "Report/top", so one left in a key
    // would split it.
    EXPECT_FALSE(key->contains('/'));
    EXPECT_FALSE(key->contains('\\'));
    const auto read = store.Read(*key);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->top, top);
    // Every name gets its own top margin, from 0.5 for the first to 1.875 for the twelfth, so a
    // read that returned another name's format would show.
    top += 0.125;
  }
  QStringList listed = Names(store.List());
  // Both lists are sorted because the order of List is not under test here.
  listed.sort();
  QStringList expected(std::begin(names), std::end(names));
  expected.sort();
  EXPECT_EQ(listed, expected);
}

TEST(AutoFormatStore, KeysOfOtherProgramsAreListedAsTheyAre) {
  TempSharedSettings settings;
  settings.Plant("%%zz/top", DoubleBytes(1));
  settings.Plant("%%41/top", DoubleBytes(1));  // "A" would be stored plainly
  const QStringList listed = Names(settings.Store().List());
  EXPECT_TRUE(listed.contains("%%zz"));
  EXPECT_TRUE(listed.contains("%%41"));
  EXPECT_EQ(CAutoFormatStore::NameForKey("%%41"), "%%41");
  // Typed as a name, the same text must survive the way to a key and back.
  EXPECT_EQ(CAutoFormatStore::NameForKey(CAutoFormatStore::KeyForName("%%41")), "%%41");
}

TEST(AutoFormatStore, SavingAgainReplacesTheFormat) {
  TempSharedSettings settings;
  const CAutoFormatStore store = settings.Store();
  ASSERT_TRUE(store.Save("Report", Margins(1, 1, 1, 1, 1)));
  // The second spelling finds the first entry: the key stays "Report", the list keeps one format,
  // and the new values win.
  const auto again = store.Save("REPORT", Margins(0, 2, 2, 2, 2));
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, "Report") << "names compare without regard to case";
  ASSERT_EQ(store.List().size(), 1);
  EXPECT_EQ(store.Read("Report")->top, 2);
  EXPECT_EQ(store.Read("Report")->portrait, 0);
}

TEST(AutoFormatStore, DeleteRemovesOnlyThatFormat) {
  TempSharedSettings settings;
  const CAutoFormatStore store = settings.Store();
  ASSERT_TRUE(store.Save("One", Margins(1, 1, 1, 1, 1)));
  const auto slash = store.Save("Two/Three", Margins(1, 1, 1, 1, 1));
  ASSERT_TRUE(slash);
  EXPECT_EQ(store.Delete(*slash), CAutoFormatStore::DeleteResult::Deleted);
  EXPECT_EQ(Names(store.List()), QStringList{"One"});
  EXPECT_EQ(store.Delete(QString()), CAutoFormatStore::DeleteResult::CannotOpen);
  EXPECT_EQ(Names(store.List()), QStringList{"One"}) << "an empty key must not clear the group";
}

TEST(AutoFormatStore, AStoreThatCannotBeWrittenSaysSo) {
  TempSharedSettings settings;
  const CAutoFormatStore store = settings.Store();
  ASSERT_TRUE(store.Save("One", Margins(1, 1, 1, 1, 1)));
  settings.MakeUnwritable();
  EXPECT_FALSE(store.Save("Two", Margins(1, 1, 1, 1, 1)));
  EXPECT_EQ(store.Delete("One"), CAutoFormatStore::DeleteResult::CannotOpen);
  // "One" was saved earlier, yet the list is empty: in this state the store cannot be read either.
  EXPECT_TRUE(store.List().isEmpty());
}
