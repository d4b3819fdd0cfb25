#pragma once

namespace fathom {

/// An asset whose bulk is read from its file when it is first needed, and so can be let go of and read again.
class Reloadable {
 public:
  virtual void Unload() = 0;

 protected:
  ~Reloadable() = default;
};

/// Gives back the memory that the content's models and large pictures take, for use between scenes. Every `Ref` stays
/// good: what the next scene still shows is read again when it is drawn, and the rest stays out.
void ReleaseUnusedAssets();

}  // namespace fathom
