#pragma once

namespace fathom {

template <class T>
class Schema;

/// One row of the buff table: an id, a life, and which calls its units make to their host.
/// Each kind of buff derives from it and adds its own values.
struct cBuffDebuffIniDataUnit {
  static void Describe(Schema<cBuffDebuffIniDataUnit>& schema);

  virtual ~cBuffDebuffIniDataUnit() = default;

  virtual int MyBuffType() const { return 0; }
  virtual bool NeedIntervalCall() const { return false; }
  virtual float IntervalCallInterval() const { return 99999.0f; }
  virtual bool NeedStartCall() const { return false; }
  virtual bool NeedEndCall() const { return false; }

  /// Null when the row is of another kind.
  template <class T>
  const T* Convert2T() const {
    return dynamic_cast<const T*>(this);
  }

  int BuffIniID = 0;
  float fLifeLen = 0.0f;  // seconds of game time
};

}  // namespace fathom
