// Layout and text: containers, scrolling, label sizing and fitting, markup parsing and escaping.
#include "motor/controls.hpp"
#include "motor/gui_test_helpers.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace motor;

namespace {
// Builds small control trees in memory, changes one property at a time and compares the resulting
// geometry, scroll offset or parsed text with values worked out by hand. The layout tests mostly
// read positions straight after a setter, with no frame in between, so they also require
// containers to lay out again at once. Scrolling tests go through a SceneTree, whose Gui service
// receives the input events. Label and wrapping checks count on the fallback text measurer, a
// setting shared by the whole program, so a test that swaps it has to put it back.
Control* sized(Node* parent, std::string name, Vec2 min)
{
    auto* c = parent->add<Control>(std::move(name));
    c->set_custom_minimum_size(min);
    return c;
}
} // namespace

TEST(GuiLayout, BoxesPlaceChildrenAtTheirMinimumSizes)
{
    VBoxContainer box;
    box.set_separation(10);
    Control* a = sized(&box, "A", {50, 20});
    Control* b = sized(&box, "B", {80, 30});
    // Width is the larger child minimum, 80; height is 20 + 10 + 30 = 60. The box had no size of
    // its own, so it grew as children were added.
    EXPECT_EQ(box.size(), Vec2(80, 60)) << "grows to what the children need";
    EXPECT_EQ(a->rect(), Rect2(0, 0, 80, 20)) << "fills the cross axis by default";
    EXPECT_EQ(b->rect(), Rect2(0, 30, 80, 30));

    // Room to spare: alignment moves the group; an expanding child takes the spare instead.
    box.set_size({100, 200});
    // The children need 60 of the 200 height, which leaves 140 spare. End puts all of it above the
    // group, Center half of it, 70.
    box.set_alignment(BoxAlignment::End);
    EXPECT_EQ(a->position(), Vec2(0, 140));
    box.set_alignment(BoxAlignment::Center);
    EXPECT_EQ(a->position(), Vec2(0, 70));
    // Without the fill flag the child keeps its minimum width of 50 and sits at (100 - 50) / 2 =
    // 25 on the cross axis.
    a->set_h_size_flags(SIZE_SHRINK_CENTER);
    EXPECT_EQ(a->rect(), Rect2(25, 70, 50, 20));
    // The box is still set to Center, yet A moves to the top: B takes the whole spare height, 200
    // - 20 - 10 = 170, so alignment has nothing left to share out.
    b->set_v_size_flags(SIZE_EXPAND_FILL);
    EXPECT_EQ(a->position(), Vec2(25, 0));
    EXPECT_EQ(b->rect(), Rect2(0, 30, 100, 170));

    // Hidden children take no room; a child's minimum growing moves the others.
    b->hide();
    box.set_alignment(BoxAlignment::Begin);
    Control* c = sized(&box, "C", {10, 10});
    // A's 20 plus one separation of 10. A hidden child that still brought its own gap would push C
    // to 40.
    EXPECT_EQ(c->position().y, 30.0);
    a->set_custom_minimum_size({50, 40});
    EXPECT_EQ(c->position().y, 50.0);

    HBoxContainer row;
    Control* x = sized(&row, "X", {30, 10});
    Control* y = sized(&row, "Y", {40, 20});
    // No separation is set here, so the default of 4 shows: 30 + 4 + 40 = 74.
    EXPECT_EQ(row.size(), Vec2(74, 20));
    EXPECT_EQ(y->position().x, 34.0);
    row.set_layout_direction(LayoutDirection::RTL);
    // The test asks for the new layout itself after the direction change, then expects the order
    // mirrored: Y starts at 0 and X follows at 40 + 4 = 44.
    row.sort_children();
    EXPECT_EQ(y->position().x, 0.0);
    EXPECT_EQ(x->position().x, 44.0);
}

TEST(GuiLayout, GridAndPanelContainers)
{
    GridContainer grid;
    grid.set_columns(2);
    grid.set_separation(5, 7);
    std::vector<Control*> cells;
    for (Vec2 m : {Vec2(10, 10), Vec2(30, 5), Vec2(20, 15), Vec2(5, 5), Vec2(8, 8)})
        cells.push_back(sized(&grid, "H", m));
    // Cells fill row by row, and the fifth stands alone in a third row. Columns are as wide as
    // their widest cell, 20 and 30; rows as high as their tallest, 10, 15 and 8. The last row
    // therefore starts at 10 + 7 + 15 + 7 = 39.
    EXPECT_EQ(grid.size(), Vec2(20 + 5 + 30, 10 + 15 + 8 + 2 * 7));
    EXPECT_EQ(cells[1]->position(), Vec2(25, 0));
    EXPECT_EQ(cells[2]->position(), Vec2(0, 17));
    EXPECT_EQ(cells[4]->position(), Vec2(0, 39));
    EXPECT_EQ(cells[3]->size(), Vec2(30, 15)) << "a cell is as wide as its column and high as its row";

    PanelContainer panel;
    StyleBox s = StyleBox::flat(Color(0, 0, 0), 0, 0);
    // Order is left, top, right, bottom. The minimum becomes 100 + 4 + 8 by 50 + 6 + 10, and a 200
    // x 100 panel leaves 188 x 84 inside. Four different margins make a swapped side show up.
    s.content_margin = {4, 6, 8, 10};
    panel.set_style(s);
    Control* inner = sized(&panel, "I", {100, 50});
    EXPECT_EQ(panel.size(), Vec2(112, 66));
    panel.set_size({200, 100});
    EXPECT_EQ(inner->rect(), Rect2(4, 6, 188, 84));
}

TEST(GuiLayout, ScrollContainerScrollsByWheelAndDragButTapsStillPress)
{
    SceneTree tree;
    Control* scene = static_cast<Control*>(tree.set_current_scene(std::make_unique<Control>("SAHNE")));
    auto* scroll = scene->add<ScrollContainer>("KAYDIRMA");
    scroll->set_rect({0, 0, 300, 200});
    auto* list = scroll->add<VBoxContainer>("LISTE");
    // With no gaps, button i covers content heights 50 * i to 50 * i + 50, which the hit checks
    // below count on. Ten of them make 500, so a 200 high view can scroll by 300.
    list->set_separation(0);
    int presses = 0;
    for (int i = 0; i < 10; ++i) {
        auto* b = list->add<Button>("B" + std::to_string(i), "satır");
        b->set_custom_minimum_size({0, 50});
        b->pressed.connect([&] { ++presses; });
    }
    EXPECT_EQ(list->size(), Vec2(300, 500)) << "fills the width of the view";
    EXPECT_EQ(scroll->max_scroll(), Vec2(0, 300));
    EXPECT_TRUE(scroll->vertical_bar_visible());
    EXPECT_FALSE(scroll->horizontal_bar_visible());

    Gui& gui = tree.service<Gui>();
    // The wheel over a button scrolls the view behind it.
    gui.dispatch(InputEvent::mouse_wheel({100, 100}, {0, -1}));
    // One wheel step moves the view 40 px; a negative y scrolls down. A hundred steps would ask
    // for 4000 and stop at the maximum of 300.
    EXPECT_EQ(scroll->scroll().y, 40.0);
    gui.dispatch(InputEvent::mouse_wheel({100, 100}, {0, -100}));
    EXPECT_EQ(scroll->scroll().y, 300.0) << "clamped";
    // View height 10 at offset 300 is content height 310, inside the button that covers 300 to
    // 350. Hit testing has to add the offset.
    EXPECT_EQ(gui.control_at({100, 10}), list->child(6));
    Rect2 grab = scroll->vertical_grabber_rect();
    EXPECT_DOUBLE_EQ(grab.end().y, 200.0);
    // The grabber takes the same share of the track as the view does of the content: 200 / 500 of
    // 200 is 80. At full scroll it ends flush with the track.
    EXPECT_DOUBLE_EQ(grab.size.y, 200.0 * 200.0 / 500.0);

    // A finger dragged over a button scrolls and does not press it.
    gui.dispatch(InputEvent::touch(0, {100, 50}, true));
    gui.dispatch(InputEvent::drag(0, {100, 55}, {0, 5}));
    EXPECT_EQ(scroll->scroll().y, 300.0) << "under the threshold nothing moves";
    // The finger has now moved 100 px from where it touched, and the offset drops by the full 100.
    // The 5 px held back under the threshold are therefore made up once the drag starts, not lost.
    gui.dispatch(InputEvent::drag(0, {100, 150}, {0, 95}));
    gui.dispatch(InputEvent::touch(0, {100, 150}, false));
    EXPECT_EQ(scroll->scroll().y, 200.0);
    EXPECT_EQ(presses, 0);
    // A tap still presses; only what the view shows can be pressed.
    EXPECT_TRUE(press_button(scene, "B4"));
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(press_button(scene, "B0"));
    scroll->ensure_visible(static_cast<Control*>(list->child(0)));
    EXPECT_EQ(scroll->scroll().y, 0.0);
    EXPECT_TRUE(press_button(scene, "B0"));
    // Content shrinking clamps the offset.
    scroll->set_scroll_vertical(300);
    // Runs from the last child down, so freeing one does not shift the indexes still to come.
    // Three buttons remain, 150 high, which fit the view of 200 and leave no range to scroll.
    for (int i = 9; i >= 3; --i)
        list->child(i)->free();
    EXPECT_EQ(scroll->scroll().y, 0.0);
    EXPECT_FALSE(scroll->vertical_bar_visible());
}

TEST(GuiLayout, LabelSizesFromTheMeasurerAndFitsToWidth)
{
    // The fallback measurer: 0.6 x size a code point, 1.2 x size a line.
    Label l("L", "ğüşıöç");
    l.set_font_size(20);
    // Six code points at 0.6 * 20 give 72. The letters take two bytes each in UTF-8, so counting
    // bytes would double the width.
    EXPECT_EQ(l.minimum_size(), Vec2(72, 24));
    l.set_text("ab\ncdef");
    EXPECT_EQ(l.lines().size(), 2u);
    l.set_line_spacing(2);
    // The widest line sets the width, 4 * 12 = 48. Line spacing goes between lines only: 24 + 2 +
    // 24 = 50.
    EXPECT_EQ(l.minimum_size(), Vec2(48, 50));
    l.set_size({100, 100});
    l.set_horizontal_alignment(HorizontalAlignment::Right);
    l.set_vertical_alignment(VerticalAlignment::Bottom);
    // The second line starts at 100 - 48 = 52. The block is 50 high and begins at 50, so this line
    // lies 24 + 2 further down, at 76.
    EXPECT_EQ(l.line_position(1), Vec2(52, 76));

    // Fit to 900: a text 1080 wide at 24 shrinks one point at a time, never below the floor.
    Label fit("F", std::string(75, 'x'));
    fit.set_font_size(24);
    fit.set_fit_to_width(true, 15, 900);
    // At 21 the text is still 945 wide; at 20 it is exactly 900, and an exact fit counts as
    // fitting.
    EXPECT_EQ(fit.effective_font_size(), 20);
    fit.set_text(std::string(200, 'x'));
    // Even at 15 the text is 1800 wide. The floor wins and the text is left wider than the limit.
    EXPECT_EQ(fit.effective_font_size(), 15);
    fit.set_text("kısa");
    // Fitting starts again from the set size of 24, not from the last fitted one, so a short text
    // gets its full size back.
    EXPECT_EQ(fit.effective_font_size(), 24);

    Label wrap("W", "bir iki üç dört beş");
    wrap.set_font_size(10);
    wrap.set_autowrap(true);
    wrap.set_size({30, 0});
    // A code point is 6 px wide, so 30 px hold five. The shortest pair, "iki üç", needs 36, which
    // puts every word on its own line: five lines of 12 make 60.
    EXPECT_EQ(wrap.lines(), (std::vector<std::string>{"bir", "iki", "üç", "dört", "beş"}));
    EXPECT_EQ(wrap.size().y, 60.0) << "grows to its wrapped height";

    Button b("B", "Oyna");
    b.set_font_size(10);
    // The text measures 24 x 12; the button's default look adds 16 to the width and 8 to the
    // height.
    EXPECT_EQ(b.minimum_size(), Vec2(24 + 16, 12 + 8));
}

TEST(GuiMarkup, ParsesTheSubset)
{
    RichText t = parse_markup(
        "[center][b]Başlık[/b][/center]\n[font_size=30][color=#ff0000]kırmızı[/color][/font_size] "
        "[table=2][cell]a[/cell][cell][b]b[/b][/cell]\n[cell]c[/cell][/table][x]");
    // The centred title, the text after it, the table and the trailing text each form a block.
    // ASSERT stops here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(t.blocks.size(), 4u);
    EXPECT_TRUE(t.blocks[0].centered);
    ASSERT_EQ(t.blocks[0].spans.size(), 1u);
    EXPECT_TRUE(t.blocks[0].spans[0].bold);
    EXPECT_EQ(t.blocks[0].spans[0].text, "Başlık");
    const auto& p = t.blocks[1].spans;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1].text, "kırmızı");
    EXPECT_EQ(p[1].font_size, 30);
    EXPECT_EQ(p[1].color, Color(1, 0, 0));
    // The space after the closing tags is a span of its own and carries no colour, so the colour
    // ended with its tag.
    EXPECT_FALSE(p[2].color.has_value());
    ASSERT_EQ(t.blocks[2].kind, RichBlock::Kind::Table);
    EXPECT_EQ(t.blocks[2].columns, 2);
    // The line break between the second and third cell adds no cell.
    ASSERT_EQ(t.blocks[2].cells.size(), 3u);
    EXPECT_TRUE(t.blocks[2].cells[1].spans[0].bold);
    EXPECT_EQ(t.blocks[3].spans[0].text, "[x]") << "unknown tags show as written";
}

TEST(GuiMarkup, EscapedTextNeverMakesATag)
{
    for (std::string outside :
         {"[b]x[/b]", "[center]", "[color=#ff0000]kötü[/color]", "[table=2][cell]", "a[lb]b", "[[b]]", "]][",
          "[font_size=99]", "[/b][/center][/table]", "ğ[ü]ş"}) {
        RichText t = parse_markup(escape_markup(outside));
        // Escaping must also be lossless. An input that already holds "[lb]" has to come back as
        // those four characters, not as a bracket.
        EXPECT_EQ(t.plain_text(), outside);
        for (auto& b : t.blocks) {
            EXPECT_EQ(b.kind, RichBlock::Kind::Paragraph);
            EXPECT_FALSE(b.centered);
            for (auto& s : b.spans) {
                EXPECT_FALSE(s.bold) << outside;
                // Zero stands for no size given in the markup.
                EXPECT_EQ(s.font_size, 0) << outside;
                EXPECT_FALSE(s.color.has_value()) << outside;
            }
        }
    }
    // Inside real markup, escaped text keeps the surrounding look and adds none.
    RichText t = parse_markup("[b]" + escape_markup("[/b]ad") + "[/b]");
    ASSERT_EQ(t.blocks.size(), 1u);
    // The escaped "[/b]" neither closes the outer bold nor splits the text, so a single span is
    // left.
    ASSERT_EQ(t.blocks[0].spans.size(), 1u);
    EXPECT_EQ(t.blocks[0].spans[0].text, "[/b]ad");
    EXPECT_TRUE(t.blocks[0].spans[0].bold);
}

TEST(GuiLayout, TextureStretchModes)
{
    auto img = std::make_shared<Image>(100, 50);
    TextureRect r("R");
    r.set_texture(img);
    r.set_size({400, 400});
    struct Case
    {
        // The draw rectangle is in the control's own coordinates, the source rectangle in pixels
        // of the picture.
        StretchMode mode;
        Rect2 draw;
        Rect2 source;
    };
    // The picture is 100 x 50 in a 400 x 400 control. Keeping the aspect scales by the smaller
    // factor, 4, to 400 x 200, centred at (400 - 200) / 2 = 100. Covering scales by the larger, 8,
    // so only 400 / 8 = 50 of the 100 source columns fit, taken from the middle, starting at 25.
    for (const Case& c : {Case{StretchMode::Scale, {0, 0, 400, 400}, {0, 0, 100, 50}},
                          Case{StretchMode::Keep, {0, 0, 100, 50}, {0, 0, 100, 50}},
                          Case{StretchMode::KeepCentered, {150, 175, 100, 50}, {0, 0, 100, 50}},
                          Case{StretchMode::KeepAspect, {0, 0, 400, 200}, {0, 0, 100, 50}},
                          Case{StretchMode::KeepAspectCentered, {0, 100, 400, 200}, {0, 0, 100, 50}},
                          Case{StretchMode::KeepAspectCovered, {0, 0, 400, 400}, {25, 0, 50, 50}}}) {
        r.set_stretch_mode(c.mode);
        EXPECT_EQ(r.draw_rect(), c.draw) << static_cast<int>(c.mode);
        EXPECT_EQ(r.source_rect(), c.source) << static_cast<int>(c.mode);
    }
}

TEST(GuiLayout, LabelsMeasureWithTheTextEngineWhenSet)
{
    TextEngineMeasurer engine_measurer;
    set_text_measurer(&engine_measurer);
    Label l("L", "Kale kapısı açıldı");
    l.set_font_size(24);
    Vec2 shaped = TextEngine::shared().measure("Kale kapısı açıldı", 24);
    Vec2 m = l.minimum_size();
    // The global setting points at a local object, so it is cleared before the test ends. It also
    // has to come after the minimum size is read, or the label would be measured by the fallback.
    set_text_measurer(nullptr);
    EXPECT_DOUBLE_EQ(m.x, shaped.x);
    EXPECT_DOUBLE_EQ(m.y, engine_measurer.line_height(24));
    EXPECT_GT(m.y, 0.0);
    // The same untouched label measures anew: 18 code points at 0.6 * 24. A size kept from the
    // engine would fail here.
    EXPECT_EQ(l.minimum_size(), Vec2(0.6 * 24 * 18, 1.2 * 24)) << "back on the fallback";
}

TEST(GuiLayout, TextViewWrapsAndScrollsWithinItsText)
{
    SceneTree tree;
    auto* scene = static_cast<Control*>(tree.set_current_scene(std::make_unique<Control>("SAHNE")));
    auto* view = scene->add<TextView>("GECMIS");
    // No margins, so the text gets the full 60 x 36.
    StyleBox s = StyleBox::none(0);
    view->set_style(s);
    view->set_font_size(10);
    view->set_rect({0, 0, 60, 36});
    // 60 px hold ten code points at size 10; a line is 12 high, so three lines show.
    view->set_text("bir iki üç dört beş altı yedi sekiz");
    EXPECT_EQ(view->lines(), (std::vector<std::string>{"bir iki üç", "dört beş", "altı yedi", "sekiz"}));
    // "bir iki üç" is exactly ten code points and still fits. The four lines are 48 high against a
    // view of 36, which leaves 12 to scroll.
    EXPECT_EQ(view->max_scroll(), 12.0);
    tree.service<Gui>().dispatch(InputEvent::mouse_wheel({30, 10}, {0, -5}));
    EXPECT_EQ(view->scroll(), 12.0);
    // Line positions include the offset: the second line lies at 12 and is scrolled up by 12.
    EXPECT_EQ(view->line_position(1), Vec2(0, 0));
    EXPECT_EQ(view->visible_line_count(), 3);
    // Aligned right, each line ends at the right edge ("sekiz": five code points, 30 px).
    view->set_alignment(HorizontalAlignment::Right);
    EXPECT_EQ(view->line_position(3), Vec2(30, 24));
    view->set_text("kısa");
    EXPECT_EQ(view->scroll(), 0.0) << "a shorter text pulls the offset back";
}
