// The shared table as the shell sees it once its module is loaded: the window and the
// join at start. The module gives one through its entry point; nothing else crosses.
#pragma once

class QString;

namespace tavu {

class Session;

class TableFeature {
 public:
  TableFeature() = default;
  virtual ~TableFeature() = default;
  TableFeature(const TableFeature&) = delete;
  TableFeature& operator=(const TableFeature&) = delete;

  // Shows the Table window in front, brought back when it was minimised.
  virtual void ShowWindow() = 0;
  // Joins when the settings ask for it.
  virtual void JoinAtStart() = 0;
};

// The module's entry point, by name. Its number changes whenever this interface or the
// session's layout does, so that a module of another build is refused, not called.
inline constexpr char kTableFeatureEntry[] = "tavu_table_feature_1";
// `settingsFile` tells this Tavu's settings folder apart from another's. The caller owns
// the result, which the session outlives.
using TableFeatureEntry = TableFeature* (*)(Session& session, const QString& settingsFile);

}  // namespace tavu
