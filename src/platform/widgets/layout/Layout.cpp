/*
 * Arranges rectangles in rows, columns and grids, and fits rectangles to their contents.
 * RebuildLayout walks the tree: on the way down a layout sizes its members, and on the way back up
 * a fitter sizes the object and the layout places its members. Cells does the arithmetic for both
 * NaturalSize and PlaceMembers, in a space whose origin is the top left corner and whose y is
 * negative below it.
 */
#include "platform/widgets/layout/Layout.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/widgets/Text.h"

namespace fathom {

FATHOM_REGISTER(Row);
FATHOM_REGISTER(Column);
FATHOM_REGISTER(Grid);
FATHOM_REGISTER(ContentFitter);

namespace {

// Cells lie below the origin, so the lowest edge has the most negative y, and negating it gives a
// height.
Vec2 ExtentOf(const std::vector<Area>& cells) {
  Vec2 extent;
  for (const Area& cell : cells) extent = glm::max(extent, Vec2(cell.max.x, -cell.min.y));
  return extent;
}

/// `corner` is measured right and down.
Area CellAt(Vec2 corner, Vec2 size) { return {{corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}}; }

template <class T>
T* Enabled(const Object& object) {
  const Ref<T> found = object.Find<T>();
  return found && found->IsEnabled() ? found.Get() : nullptr;
}

}  // namespace

// Widths are handed down before heights are gathered up, since a text's height depends on its width.
void RebuildLayout(Object& object) {
  Layout* layout = Enabled<Layout>(object);
  if (layout) layout->ResizeMembers();
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Object& child = *object.Child(i); child.IsActiveSelf()) RebuildLayout(child);
  }
  // The children are settled by now, so their sizes can be summed. Placing comes last because it
  // depends on the size that the fitter gives this rectangle.
  if (const ContentFitter* fitter = Enabled<ContentFitter>(object)) fitter->Fit();
  if (layout) layout->PlaceMembers();
}

void Layout::Describe(Schema<Layout>& schema) {
  schema.Field("padding", &Layout::padding_);
  schema.Field("align", &Layout::align_);
}

Vec2 Layout::NaturalSize() const { return ExtentOf(Cells(GetMembers())) + padding_.Total(); }

Layout::Members Layout::GetMembers() const {
  Members members;
  for (const Ref<Object>& child : GetObject().Children()) {
    if (const Ref<Rect> rect = child->Find<Rect>(); rect && child->IsActiveSelf()) members.push_back(rect.Get());
  }
  return members;
}

void Layout::ResizeMembers() const {
  for (Rect* member : GetMembers()) {
    // A member that stretched with this rectangle would chase it for ever once this is fitted to its members.
    if (member->AnchorMin() != member->AnchorMax()) {
      // The size is read before the anchors change and set again after, so that the member keeps
      // the size it had while stretched.
      const Vec2 size = member->Size();
      member->SetAnchors(Vec2(0.5f), Vec2(0.5f));
      member->SetSize(size);
    }
    Resize(*member);
  }
}

void Layout::PlaceMembers() {
  const Members members = GetMembers();
  const std::vector<Area> cells = Cells(members);
  // The top left corner of the block of cells. With centred shares of 0.5, a block of 100 by 40
  // starts 50 left of the room's middle and 20 above it.
  const Vec2 origin = Room().At(Share()) + ExtentOf(cells) * Vec2(-Share().x, 1 - Share().y);

  // The rectangle itself is part of the record, because a change in it moves the members by their anchors.
  std::vector<std::pair<int, Area>> places{{Id(), GetRect().LocalArea()}};
  for (size_t i = 0; i < members.size(); ++i) {
    places.emplace_back(members[i]->Id(), Area{origin + cells[i].min, origin + cells[i].max});
  }
  // Unchanged places leave the members where they are, even if something else has moved them
  // since.
  if (places == placed_) return;
  placed_ = std::move(places);
  for (size_t i = 0; i < members.size(); ++i) {
    Object& member = members[i]->GetObject();
    member.SetLocalPosition({origin + cells[i].At(members[i]->Pivot()), member.LocalPosition().z});
  }
}

void LineLayout::Describe(Schema<LineLayout>& schema) {
  schema.Base<Layout>();
  schema.Field("spacing", &LineLayout::spacing_);
  schema.Field("stretch", &LineLayout::stretch_);
}

void LineLayout::Resize(Rect& member) const {
  if (stretch_) axis_ == 0 ? member.SetHeight(Room().Size().y) : member.SetWidth(Room().Size().x);
}

std::vector<Area> LineLayout::Cells(const Members& members) const {
  const int across = 1 - axis_;
  // Corners are measured downwards while shares count upwards, so the vertical share is turned
  // over: 1, the top, leaves no gap above the member.
  const float share = across == 0 ? Share().x : 1 - Share().y;
  float breadth = 0;
  for (const Rect* member : members) breadth = std::max(breadth, member->Size()[across]);

  std::vector<Area> cells;
  Vec2 corner;
  for (const Rect* member : members) {
    corner[across] = (breadth - member->Size()[across]) * share;
    cells.push_back(CellAt(corner, member->Size()));
    // The spacing after the last member goes into no cell, so it doesn't count towards the extent.
    corner[axis_] += member->Size()[axis_] + spacing_;
  }
  return cells;
}

void Grid::Describe(Schema<Grid>& schema) {
  schema.Base<Layout>();
  schema.Field("cell", &Grid::cell_);
  schema.Field("spacing", &Grid::spacing_);
  schema.Field("columns", &Grid::columns_).Range(0, 100);
}

std::vector<Area> Grid::Cells(const Members& members) const {
  constexpr float kSlack = 0.01f;
  const Vec2 stride = cell_ + spacing_;
  // The last column needs no spacing after it, so one spacing is added to the room: cells of 100
  // with a spacing of 10 in a room of 320 give 330 / 110, or 3 columns. The slack keeps rounding
  // from making that 2. A room narrower than a cell still gets one column.
  const int columns =
      columns_ > 0 ? columns_ : std::max(1, FloorToInt((Room().Size().x + spacing_.x + kSlack) / stride.x));
  std::vector<Area> cells;
  // Members fill row by row: with 3 columns, member 4 goes to column 1 of row 1, counting from 0.
  for (int i = 0; i < std::ssize(members); ++i) cells.push_back(CellAt(stride * Vec2(i % columns, i / columns), cell_));
  return cells;
}

void ContentFitter::Describe(Schema<ContentFitter>& schema) {
  schema.Field("width", &ContentFitter::width_);
  schema.Field("height", &ContentFitter::height_);
}

void ContentFitter::Fit() const {
  Rect& rect = GetRect();
  // A layout takes precedence over a text on the same object. The width is set before the height
  // is asked for, because a grid's rows and a wrapped text's lines both depend on it.
  if (const Layout* layout = Enabled<Layout>(GetObject())) {
    if (width_) rect.SetWidth(layout->NaturalSize().x);
    if (height_) rect.SetHeight(layout->NaturalSize().y);
  } else if (const Ref<Text> text = GetObject().Find<Text>()) {
    if (width_) rect.SetWidth(text->NaturalWidth());
    if (height_) rect.SetHeight(text->NaturalHeight());
  }
}

}  // namespace fathom
