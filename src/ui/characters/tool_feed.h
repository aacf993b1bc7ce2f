// Puts a character's values into the tool windows, found through the session's tool
// table by their controls' objectNames, and brings those windows up without rolling.
// The roll log names the source of a value until the user changes that input by hand.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "core/tool_table.h"

class QAbstractSlider;
class QComboBox;
class QListView;

namespace tavu {

class Session;
class SpinEdit;

class ToolFeed : public QObject {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(ToolFeed)

 public:
  ToolFeed(Session& session, QObject* parent);

  // Each sets the value, names `source` in the tool's log rows, brings the window up
  // and returns what the user should be told (a value clamped into the control's range,
  // a dice line used without being added to the list); nothing when all went in.
  // A skill on the check, attack or contest window (side 0 left, 1 right).
  QStringList PutSkill(Tool tool, int side, int level, const QString& source);
  // Dodge, parry or block on the defence window.
  QStringList PutDefence(int value, const QString& source);
  QStringList PutDamageHT(int value, const QString& source);
  // A weapon: its level on the attack window and its dice line, with its damage type
  // when known (an index of the damage window's list), on the damage window.
  QStringList PutWeapon(std::optional<int> level, const QString& diceLine, std::optional<int> type,
                        const QString& source);

 private:
  struct Source {
    QString name;
    std::vector<QObject*> controls;  // the inputs whose change by hand ends it
  };
  QString Clamped(int windowText, const QString& source, int value, int minimum, int maximum) const;
  bool SetSkill(Tool tool, int side, int level, const QString& source, QStringList& notes);
  void SetDiceLine(const QString& line, QStringList& notes);
  void Name(Tool tool, int side, const QString& source, std::vector<QObject*> controls);
  void PublishSource(Tool tool);
  void BringUp(Tool tool);
  void Watch(QAbstractSlider* control);
  void Watch(SpinEdit* control);
  void Watch(QComboBox* control);
  void Watch(QListView* control);
  void ChangedByHand(QObject* control);

  Session& session_;
  std::array<std::array<Source, 2>, kToolCount> sources_{};
  std::vector<QObject*> watched_;
  bool putting_ = false;
};

}  // namespace tavu
