// SPDX-License-Identifier: GPL-3.0-or-later
#include "pick/CDisturbanceDlg.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "pick/CPickField.h"
#include "pick/CSvgPicture.h"
#include "pick/PickDialogLayout.h"
#include "pick/PickResources.h"
#include "widgets/CLatchButton.h"

namespace {


// The dialog shows two pages, tunnels (0) and slopes (1); its tables and
// buttons are indexed by page. -1 for an application without one.
int PageOf(Application application) {
  return application == kTunnels ? 0 : application == kSlopes ? 1 : -1;
}
// The reverse of PageOf: the page index gives the application. Both must keep the same order,
// since radios, buttons and stacked pages are all indexed this way.
constexpr Application kPageApplications[2] = {kTunnels, kSlopes};

struct Case {
  const char* caption;
  double value;
};

// Cases 1 to 4 of tunnels and of slopes (by page), with the D each one carries.
const Case kCaseTable[2][CDisturbanceDlg::kCases] = {
    {{"D=0", 0}, {"D=0", 0}, {"D=0.5\nNo Invert", 0.5}, {"D=0.8", 0.8}},
    {{"D=0.7\nGood Blasting", 0.7}, {"D=1.0\nPoor Blasting", 1.0}, {"D=1.0\nProduction\nBlasting", 1.0},
     {"D=0.7\nMechanical\nExcavation", 0.7}},
};

// One row of a set: its picture, its description and the cases whose buttons it holds.
struct CaseRow {
  const char* picture;
  const char* description;
  // Counted from 1, as case numbers are throughout the dialog; the arrays are read at the case
  // number less 1.
  int firstCase;
  int caseCount;
};

const CaseRow kTunnelRows[] = {
    {":/pick/pictures/tunnel-bored.svg",
     "Excellent quality controlled blasting or excavation by Tunnel Boring Machine results in minimal disturbance "
     "to the confined rock mass surrounding a tunnel.",
     1, 1},
    {":/pick/pictures/tunnel-weak-rock.svg",
     "Mechanical or hand excavation in poor quality rock masses (no blasting) results in minimal disturbance to "
     "the surrounding rock mass.",
     2, 1},
    {":/pick/pictures/tunnel-squeezing.svg",
     "Where squeezing problems result in significant floor heave, disturbance can be severe unless a temporary "
     "invert, as shown in the photograph, is placed.",
     3, 1},
    {":/pick/pictures/tunnel-blasted.svg",
     "Very poor quality blasting in a hard rock tunnel results in severe local damage, extending 2 or 3 m, in the "
     "surrounding rock mass.",
     4, 1},
};

// Three rows hold the four cases, the first row taking cases 1 and 2. The rows of a page must
// cover each case once, because the constructor gives a button its parent and place only while
// laying out its row. The row counts 4 and 3 are written there too and must follow these tables.
const CaseRow kSlopeRows[] = {
    {":/pick/pictures/slope-civil.svg",
     "Small scale blasting in civil engineering slopes results in modest rock mass damage, particularly if "
     "controlled blasting is used as shown on the left hand side of the photograph. However, stress relief "
     "results in some disturbance.",
     1, 2},
    {":/pick/pictures/slope-open-pit.svg",
     "Very large open pit mine slopes suffer significant disturbance due to heavy production blasting and also "
     "due to stress relief from overburden removal.",
     3, 1},
    {":/pick/pictures/slope-ripping.svg",
     "In some softer rocks excavation can be carried out by ripping and dozing and the degree of damage to the "
     "slopes is less.",
     4, 1},
};

// The pictures are drawn 150 by 130 and shown a little smaller, so that the four
// tunnel cases fit a screen of 720 pixels with the dialog's frame.
const QSize kPictureSize(134, 116);
constexpr int kDescriptionWidth = 270;

}  // namespace

CDisturbanceDlg::CDisturbanceDlg(RunMemory& memory, QWidget* parent)
    : QDialog(parent),
      memory_(memory),
      radioGroup_(new QButtonGroup(this)),
      sets_(new QStackedWidget(this)),
      field_(new CPickField(tr("Disturbance Factor"), RangeOf(InputField::kD), this)) {
  // Comes before the pictures are created, since their paths point into these resources.
  InitPickResources();
  setWindowTitle(tr("Disturbance Factor D"));

  // The application radios.
  auto* top = new QHBoxLayout;
  top->addStretch(1);
  top->addWidget(new QLabel(tr("Application:"), this));
  const char* const names[2] = {"Tunnels", "Slopes"};
  for (int a = 0; a < 2; ++a) {
    radios_[a] = new QRadioButton(tr(names[a]), this);
    // The button id is the Application value, not the page, so OnApplicationClicked can cast it
    // straight back.
    radioGroup_->addButton(radios_[a], kPageApplications[a]);
    top->addWidget(radios_[a]);
  }
  top->addStretch(1);
  connect(radioGroup_, &QButtonGroup::idClicked, this, &CDisturbanceDlg::OnApplicationClicked);

  // One page of pictured cases per application; both pages share the dialog's place,
  // and the rows of the shorter page spread over it. Every case button is as wide as
  // the widest caption, and within a page as tall as that page's tallest.
  int buttonWidth = 0;
  // All eight buttons are made before any is laid out, because the common width is known only
  // after the last caption is measured. They have no parent until their row is built.
  for (int a = 0; a < 2; ++a)
    for (int c = 1; c <= kCases; ++c) {
      auto* button = new CLatchButton(tr(kCaseTable[a][c - 1].caption));
      cases_[a][c - 1] = button;
      buttonWidth = std::max(buttonWidth, button->sizeHint().width());
      // Page and case are captured by value, as the loop variables are gone when the click comes.
      connect(button, &CLatchButton::clicked, this, [this, a, c] { OnCaseClicked(a, c); });
    }
  for (int a = 0; a < 2; ++a) {
    int buttonHeight = 0;
    for (CLatchButton* button : cases_[a]) buttonHeight = std::max(buttonHeight, button->sizeHint().height());
    auto* page = new QWidget(sets_);
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    const CaseRow* rows = a == 0 ? kTunnelRows : kSlopeRows;
    const int rowCount = a == 0 ? 4 : 3;
    for (int r = 0; r < rowCount; ++r) {
      const CaseRow& row = rows[r];
      // Cases take the even grid rows and the rules the odd rows between them: for r = 2 the rule
      // is in row 3 and the case in row 4. The first case has no rule above it.
      if (r > 0) grid->addWidget(PickRule(page), 2 * r - 1, 0, 1, 3);
      grid->addWidget(new CSvgPicture(QString::fromLatin1(row.picture), kPictureSize, page), 2 * r, 0);
      auto* text = new QLabel(tr(row.description), page);
      text->setWordWrap(true);
      text->setFixedWidth(kDescriptionWidth);
      grid->addWidget(text, 2 * r, 1);
      auto* buttons = new QVBoxLayout;
      buttons->setSpacing(6);
      buttons->addStretch(1);
      for (int c = row.firstCase; c < row.firstCase + row.caseCount; ++c) {
        CLatchButton* button = cases_[a][c - 1];
        button->setParent(page);
        button->setFixedSize(buttonWidth, buttonHeight);
        buttons->addWidget(button);
      }
      buttons->addStretch(1);
      grid->addLayout(buttons, 2 * r, 2);
      // Only the case rows stretch, so spare height on the shorter page goes to them and not to
      // the rules.
      grid->setRowStretch(2 * r, 1);
    }
    sets_->addWidget(page);
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(PickRule(this));
  layout->addWidget(sets_, 1);
  layout->addWidget(PickRule(this));
  layout->addLayout(PickValueRow(this, tr("Disturbance Factor:"), field_));
  // The dialog keeps to its size hint and cannot be resized by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CDisturbanceDlg::PresetApplication(Application application) {
  // A remembered case wins, since Open takes the application from it. The choice has to be made
  // before the first show, when Open runs.
  if (memory_.lastApplication == -1 && PageOf(application) >= 0) application_ = application;
}

double CDisturbanceDlg::CaseValue(Application application, int caseNumber) {
  // Out-of-range numbers are pulled to the nearest case, so 0 reads case 1 and 9 reads case 4;
  // CaseButton returns null for them instead.
  return kCaseTable[PageOf(application) == 1 ? 1 : 0][std::clamp(caseNumber, 1, kCases) - 1].value;
}

CLatchButton* CDisturbanceDlg::CaseButton(Application application, int caseNumber) const {
  const int page = PageOf(application);
  if (page < 0 || caseNumber < 1 || caseNumber > kCases) return nullptr;
  return cases_[page][caseNumber - 1];
}

QRadioButton* CDisturbanceDlg::ApplicationRadio(Application application) const {
  const int page = PageOf(application);
  return page >= 0 ? radios_[page] : nullptr;
}

void CDisturbanceDlg::showEvent(QShowEvent* event) {
  // A dialog can get more than one show event. Without this flag a later one would put d_ back
  // over a value typed but not yet accepted.
  if (!opened_) {
    opened_ = true;
    Open();
  }
  QDialog::showEvent(event);
}

void CDisturbanceDlg::Open() {
  // The remembered case decides the application, and comes up pressed while the value
  // passed in still equals its own.
  const Application last = static_cast<Application>(memory_.lastApplication);
  const int page = memory_.lastApplication == -1 ? -1 : PageOf(last);
  if (page >= 0) {
    application_ = last;
    const int c = memory_.lastCase;
    // The comparison is exact. With tunnel case 3 remembered, a D of 0.5 brings its button up
    // pressed, while 0.55 leaves every button released.
    if (c >= 1 && c <= kCases && d_ == CaseValue(last, c)) cases_[page][c - 1]->SetPressed(true);
  }
  field_->SetSpinRangeAndStep(0, 1.0, 0.1);
  field_->SetPos(d_);
  ShowApplication();
}

void CDisturbanceDlg::ShowApplication() {
  const int page = PageOf(application_);
  // application_ has a page at all times: it starts as Tunnels, and the preset, the memory and the
  // radios can only set Tunnels or Slopes. Checking the radio from code does not emit idClicked,
  // so D is not reset here.
  radios_[page]->setChecked(true);
  sets_->setCurrentIndex(page);
}

void CDisturbanceDlg::OnCaseClicked(int page, int caseNumber) {
  CLatchButton* button = cases_[page][caseNumber - 1];
  // The button's state decides: a latched case supplies its D and releases the others of its page,
  // while releasing the pressed case takes D back to 0.
  if (button->IsPressed()) {
    d_ = CaseValue(kPageApplications[page], caseNumber);
    CLatchButton::ReleaseAllBut(cases_[page], button);
  } else {
    d_ = 0;
  }
  field_->SetPos(d_);
}

void CDisturbanceDlg::OnApplicationClicked(int application) {
  // Choosing an application, even the one shown, starts it afresh.
  application_ = static_cast<Application>(application);
  ShowApplication();
  // Both pages are cleared, so no case stays pressed on the page that is now hidden.
  for (auto& set : cases_) CLatchButton::ReleaseAllBut(set, nullptr);
  d_ = 0;
  field_->SetPos(d_);
}

void CDisturbanceDlg::accept() {
  double typed = 0;
  // A failed read returns before anything is stored: d_ and the run's memory keep their values and
  // the dialog stays open.
  if (!field_->Read(typed)) return;
  d_ = typed;
  // Only the shown page is searched, and a result above 0 is a case number. The case is remembered
  // even if D was typed over afterwards: with case 4 of tunnels pressed and 0.75 typed, the next
  // opening compares 0.75 with 0.8 and leaves the button up.
  const int pressed = CLatchButton::FirstPressed(cases_[PageOf(application_)]);
  memory_.lastApplication = pressed > 0 ? application_ : -1;
  memory_.lastCase = pressed;
  QDialog::accept();
}
