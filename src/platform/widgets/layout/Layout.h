#pragma once

#include <vector>

#include "platform/widgets/Align.h"
#include "platform/widgets/Widget.h"

namespace fathom {

/// Arranges and fits everything that is showing at and below an object, at once. That is also done at the end of every
/// frame, so this is only for code that must read the result sooner.
void RebuildLayout(Object& object);

/// Puts its object's active children side by side. It moves them only when their places change, so between such changes
/// a child is free to be tweened.
class Layout : public Widget {
 public:
  static void Describe(Schema<Layout>& schema);

  /// What the children and the padding take up.
  Vec2 NaturalSize() const;

 protected:
  using Members = std::vector<Rect*>;

  /// Sets whatever the layout decides of a member's size.
  virtual void Resize(Rect& member) const = 0;

  /// Each member's place, in a space whose origin is the top left corner of them all.
  virtual std::vector<Area> Cells(const Members& members) const = 0;

  Area Room() const { return padding_.Inside(GetRect().LocalArea()); }
  Vec2 Share() const { return Fractions(align_); }

  Align align_ = Align::Center;

 private:
  friend void RebuildLayout(Object& object);

  Members GetMembers() const;
  void ResizeMembers() const;
  void PlaceMembers();

  Insets padding_;
  std::vector<std::pair<int, Area>> placed_;  // by the member's id
};

/// A layout in one line. Members keep their own length along it.
class LineLayout : public Layout {
 public:
  static void Describe(Schema<LineLayout>& schema);

 protected:
  LineLayout(int axis, Align align) : axis_(axis) { align_ = align; }

 private:
  void Resize(Rect& member) const override;
  std::vector<Area> Cells(const Members& members) const override;

  int axis_;
  float spacing_ = 0;
  bool stretch_ = false;  // whether members fill the line's breadth
};

/// From left to right.
class Row : public LineLayout {
 public:
  Row() : LineLayout(0, Align::Center) {}
};

/// From the top down.
class Column : public LineLayout {
 public:
  Column() : LineLayout(1, Align::Top) {}
};

/// Rows of equal cells, from the top left.
class Grid : public Layout {
 public:
  static void Describe(Schema<Grid>& schema);

  Grid() { align_ = Align::Top; }

 private:
  void Resize(Rect& member) const override { member.SetSize(cell_); }
  std::vector<Area> Cells(const Members& members) const override;

  Vec2 cell_{100};
  Vec2 spacing_;
  int columns_ = 0;  // 0 for as many as fit
};

/// Sizes its rectangle to the layout or the text on the same object.
class ContentFitter : public Widget {
 public:
  static void Describe(Schema<ContentFitter>& schema);

  void Fit() const;

 private:
  bool width_ = false;
  bool height_ = true;
};

}  // namespace fathom
