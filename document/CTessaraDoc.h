#pragma once
// One open analysis: the model, the project title and the update hint that
// tells plot views what kind of change the last update was. The document holds
// no widgets; the desktop shell wraps it with its views and commands.

#include <string>

#include "model/CHoekBrownModel.h"

class IUnitsStore;

class CTessaraDoc {
 public:
  // Update hints: keep the axes (unless the view zooms to the surface), or reset them.
  enum UpdateHint : int { kHintKeepAxes = 1, kHintResetAxes = 2 };

  // A new analysis; the remembered unit system is applied when a store is given.
  explicit CTessaraDoc(IUnitsStore* unitsStore = nullptr);
  // Remembers the model's unit system in the store.
  ~CTessaraDoc();
  CTessaraDoc(const CTessaraDoc&) = delete;
  CTessaraDoc& operator=(const CTessaraDoc&) = delete;

  CHoekBrownModel& model() { return model_; }
  const CHoekBrownModel& model() const { return model_; }
  const std::string& title() const { return title_; }
  void setTitle(const std::string& title) { title_ = title; }
  int updateHint() const { return updateHint_; }
  void setUpdateHint(int hint) { updateHint_ = hint; }

  bool Save(const std::string& path, std::string& error) const;
  bool Load(const std::string& path, std::string& error);

 private:
  CHoekBrownModel model_;
  std::string title_;
  int updateHint_ = kHintKeepAxes;
  IUnitsStore* unitsStore_;
};
