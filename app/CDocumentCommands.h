// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The commands of the active document: Close, Save, Save As, Project Settings,
// Use Lab Data, Uncertainty, Rock Mass Modulus and Quantified GSI, and the
// question whether to save a changed analysis before it closes. The main window
// binds the target to the active document whenever its command states update;
// the dialogs run and the changes are reported through the shell.

#include <memory>

#include "commands/ICommandTarget.h"

class CDocumentManager;
class CDockForm;
class COpenDocument;
class CUncertaintyCommand;
class DisplaySettings;
class IDocumentShell;
struct RunMemory;

class CDocumentCommands : public ICommandTarget {
 public:
  static constexpr const char* kFileFilter = "Quarzel Files (*.qzl)";

  // The side bar takes the Quantified GSI; `memory` is what the dialogs remember
  // for the run; `settings` gives the decimals of the estimate tables (null for
  // the default).
  CDocumentCommands(IDocumentShell& shell, CDocumentManager& documents, CDockForm& sideBar, RunMemory& memory,
                    const DisplaySettings* settings);
  ~CDocumentCommands() override;

  // The document the commands act on; null for none.
  void Bind(const std::shared_ptr<COpenDocument>& document) { bound_ = document; }

  bool ExecuteCommand(int id) override;
  bool IsCommandEnabled(int id) const override;
  bool IsCommandChecked(int id) const override;

  // Save (As): tells the user when the file cannot be written; the previous file stays.
  bool Save(COpenDocument& document, bool saveAs);
  // For a changed analysis asks "Save changes to <name>?"; true when it may
  // close: unchanged, saved, or discarded.
  bool AskSaveChanges(COpenDocument& document);
  // File > Close: every window of the document, once the question allows it.
  void Close(const std::shared_ptr<COpenDocument>& document);
  // A document that closes: what the commands remember of it goes.
  void Forget(const COpenDocument* document);

  CUncertaintyCommand& uncertainty() { return *uncertainty_; }

 private:
  void projectSettings(COpenDocument& document);
  void useLabData(const std::shared_ptr<COpenDocument>& document);
  void rockMassModulus(const COpenDocument& document);
  void quantifiedGsi();
  int decimalPlaces() const;

  IDocumentShell& shell_;
  CDocumentManager& documents_;
  CDockForm& sideBar_;
  RunMemory& memory_;
  const DisplaySettings* settings_;
  std::unique_ptr<CUncertaintyCommand> uncertainty_;
  std::weak_ptr<COpenDocument> bound_;
};
