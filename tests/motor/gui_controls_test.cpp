// Control behaviour: buttons, text fields, drop-downs, dialogs, and the test helpers that drive them.
#include "motor/controls.hpp"
#include "motor/gui_test_helpers.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace motor;

namespace {
// Gives each test a fresh tree and an empty scene that ignores the pointer, so a point with no
// control under it really is empty. Events go straight to the Gui and are handled before the call
// returns; process_frame is needed only for deferred work.
struct ControlsFixture : ::testing::Test
{
    SceneTree tree;
    // Borrowed: the tree owns the scene. After a test replaces or drops the current scene this
    // pointer is stale and must be set again before use.
    Control* scene = nullptr;
    Gui& gui() { return tree.service<Gui>(); }
    void SetUp() override
    {
        scene = static_cast<Control*>(tree.set_current_scene(std::make_unique<Control>("SAHNE")));
        scene->set_mouse_filter(MouseFilter::Ignore);
    }
    // The parent owns the button, so the returned pointer is good only until the button or one of
    // its ancestors is freed.
    Button* button(Node* parent, std::string name, Rect2 r)
    {
        auto* b = parent->add<Button>(std::move(name), "Tamam");
        b->set_rect(r);
        return b;
    }
    // Presses and releases must come in pairs: the control that takes a press holds the pointer
    // until the release, wherever that lands.
    void mouse(Vec2 p, bool down) { gui().dispatch(InputEvent::mouse_button(p, MouseButton::Left, down)); }
};
} // namespace

TEST_F(ControlsFixture, ButtonEmitsOnReleaseInsideOnly)
{
    Button* b = button(scene, "TUR_BUTONU", {100, 100, 200, 50});
    std::vector<std::string> log;
    b->button_down.connect([&] { log.push_back("down"); });
    b->button_up.connect([&] { log.push_back("up"); });
    b->pressed.connect([&] { log.push_back("pressed"); });

    mouse({150, 120}, true);
    // No motion was sent before the press, so the press itself must also mark the button as
    // hovered.
    EXPECT_EQ(b->draw_mode(), ButtonDrawMode::HoverPressed);
    mouse({150, 120}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "pressed"}));

    // Pressed inside, released outside: no press.
    log.clear();
    mouse({150, 120}, true);
    gui().dispatch(InputEvent::mouse_motion({500, 500}, {}, MOUSE_MASK_LEFT));
    EXPECT_EQ(b->draw_mode(), ButtonDrawMode::Normal) << "shows released while the pointer is off it";
    // The release is far from the button, yet "up" is logged because the button still holds the
    // pointer. Only "pressed" depends on where the release happens.
    mouse({500, 500}, false);
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));

    // Pressed outside, released inside: no press either.
    log.clear();
    mouse({500, 500}, true);
    mouse({150, 120}, false);
    EXPECT_TRUE(log.empty());

    // A right click does nothing; a finger does the same as the left button.
    gui().dispatch(InputEvent::mouse_button({150, 120}, MouseButton::Right, true));
    gui().dispatch(InputEvent::mouse_button({150, 120}, MouseButton::Right, false));
    EXPECT_TRUE(log.empty());
    // Finger 3 goes down with no other finger present: a button must not rely on the pointer index
    // being 0.
    gui().dispatch(InputEvent::touch(3, {150, 120}, true));
    gui().dispatch(InputEvent::touch(3, {150, 120}, false));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "pressed"}));
}

TEST_F(ControlsFixture, DisabledButtonsNeverEmitAndStillBlock)
{
    Button* under = button(scene, "ALT", {100, 100, 200, 50});
    // Same rectangle as ALT but added later, so PASIF lies on top and takes whatever is aimed at
    // that spot.
    Button* b = button(scene, "PASIF", {100, 100, 200, 50});
    b->set_disabled(true);
    int count = 0;
    b->pressed.connect([&] { ++count; });
    b->button_down.connect([&] { ++count; });
    under->pressed.connect([&] { ++count; });
    mouse({150, 120}, true);
    mouse({150, 120}, false);
    // A press made from code has to respect the disabled state too, not just one that arrives
    // through input.
    b->press();
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(press_button(scene, "PASIF"));
    EXPECT_FALSE(press_button(scene, "ALT")) << "covered by the disabled button";
    EXPECT_FALSE(press_button(scene, "YOK"));
    b->set_disabled(false);
    EXPECT_TRUE(press_button(scene, "PASIF"));
    // press_button goes through the ordinary press and release, so both handlers on PASIF add one.
    // ALT adds nothing while covered; once PASIF is hidden, its single handler brings the count to
    // 3.
    EXPECT_EQ(count, 2) << "button_down and pressed";
    b->hide();
    EXPECT_TRUE(press_button(scene, "ALT"));
    EXPECT_EQ(count, 3);
}

TEST_F(ControlsFixture, ToggleModeFlipsAndEmitsToggled)
{
    Button* b = button(scene, "SES", {0, 0, 100, 40});
    b->set_toggle_mode(true);
    std::vector<bool> states;
    int presses = 0;
    b->toggled.connect([&](bool on) { states.push_back(on); });
    b->pressed.connect([&] { ++presses; });
    EXPECT_TRUE(press_button(b));
    EXPECT_TRUE(b->is_pressed());
    EXPECT_EQ(b->draw_mode(), ButtonDrawMode::HoverPressed);
    EXPECT_TRUE(press_button(b));
    b->set_pressed(true);
    b->set_pressed_no_signal(false);
    // The two presses give true and false, set_pressed(true) gives the last true, and the
    // no-signal setter adds nothing. set_pressed emits toggled but not pressed, which is why
    // presses stays at 2.
    EXPECT_EQ(states, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(presses, 2);

    auto* check = scene->add<CheckBox>("ONAY", "Kabul");
    check->set_rect({0, 100, 200, 40});
    EXPECT_TRUE(press_button(check));
    EXPECT_TRUE(check->is_pressed());
    EXPECT_GE(check->text_rect().position.x, check->box_rect().end().x) << "text sits after the box";
}

TEST_F(ControlsFixture, ButtonThatFreesItsOwnLayerSkipsLaterHandlers)
{
    auto* layer = scene->add<ColorRect>("KATMAN");
    layer->set_rect({0, 0, 1600, 900});
    Button* b = button(layer, "KAPAT", {100, 100, 200, 50});
    int later = 0, toggles = 0;
    b->set_toggle_mode(true);
    // On release the order is button_up, toggled, pressed. This handler destroys the button in the
    // middle of that sequence, so the button must check that it still exists before it goes on to
    // pressed.
    b->toggled.connect([&](bool) {
        ++toggles;
        layer->free();
    });
    b->pressed.connect([&] { ++later; });
    b->button_up.connect([&] { ++later; });
    Weak<Button> wb(b);
    EXPECT_TRUE(press_button(scene, "KAPAT"));
    EXPECT_FALSE(wb);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(later, 1) << "button_up ran before; pressed never ran on the freed button";
    EXPECT_EQ(gui().capturer(MOUSE_POINTER), nullptr);

    // A pressed handler that frees the whole screen, then more events.
    Button* c = button(scene, "CIK", {100, 100, 200, 50});
    // The first handler destroys the button along with the signal being emitted. The second
    // handler on that same signal must then be skipped, so later stays at 1.
    c->pressed.connect([&] { tree.set_current_scene(nullptr); });
    c->pressed.connect([&] { ++later; });
    EXPECT_TRUE(press_button(c));
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(click_at(tree, {150, 120}));

    // button_down freeing the layer: the release finds no holder and goes nowhere.
    scene = static_cast<Control*>(tree.set_current_scene(std::make_unique<Control>("YENI")));
    auto* layer2 = scene->add<Control>("KATMAN");
    Button* d = button(layer2, "D", {0, 0, 100, 40});
    // queue_free only marks the layer, so it outlives the press. process_frame deletes it between
    // press and release, while its button is holding the pointer.
    d->button_down.connect([&] { layer2->queue_free(); });
    mouse({50, 20}, true);
    tree.process_frame(0.016);
    mouse({50, 20}, false);
    EXPECT_EQ(scene->child_count(), 0);
}

TEST_F(ControlsFixture, LineEditCountsCodePointsAndEdits)
{
    auto* e = scene->add<LineEdit>("AD");
    e->set_rect({0, 0, 300, 40});
    e->set_max_length(5);
    std::vector<std::string> changes, submits;
    e->text_changed.connect([&](const std::string& t) { changes.push_back(t); });
    e->text_submitted.connect([&](const std::string& t) { submits.push_back(t); });

    // Each of ğüşıöç is one code point (two bytes): five fit, the rest is cut.
    EXPECT_TRUE(type_text(scene, "AD", "ğüşıöç"));
    EXPECT_EQ(e->text(), "ğüşıö");
    EXPECT_EQ(e->length(), 5);
    EXPECT_EQ(e->caret(), 5);
    gui().dispatch(InputEvent::text_input("x"));
    EXPECT_EQ(e->text(), "ğüşıö") << "full: nothing more goes in";

    press_key(tree, Key::Left);
    // The caret moves from 5 to 4, so Backspace removes the fourth character, ı, and not the last
    // one.
    press_key(tree, Key::Backspace);
    EXPECT_EQ(e->text(), "ğüşö");
    press_key(tree, Key::Home);
    press_key(tree, Key::Delete);
    EXPECT_EQ(e->text(), "üşö");
    press_key(tree, Key::End);
    gui().dispatch(InputEvent::text_input("ç\nİ"));
    EXPECT_EQ(e->text(), "üşöçİ") << "line breaks are dropped, the rest fits";
    press_key(tree, Key::Enter);
    EXPECT_EQ(submits, (std::vector<std::string>{"üşöçİ"}));
    // One signal per edit that changed the text: the typed text as a whole, Backspace, Delete, and
    // the two-letter insert. Caret moves and the refused "x" emit nothing.
    EXPECT_EQ(changes.size(), 4u);

    e->set_secret(true);
    e->set_secret_character("●");
    EXPECT_EQ(e->displayed_text(), "●●●●●");
    e->set_text("abcdefgh");
    EXPECT_EQ(e->text(), "abcde");
    e->set_editable(false);
    e->insert_text("z");
    // Backspace could shorten even a full field, so the unchanged text shows that editing is
    // locked.
    press_key(tree, Key::Backspace);
    EXPECT_EQ(e->text(), "abcde");
    EXPECT_EQ(changes.size(), 4u) << "set_text emits nothing";
}

TEST_F(ControlsFixture, OptionButtonOpensAListAndEmitsTheChoice)
{
    auto* o = scene->add<OptionButton>("DIL");
    o->set_rect({100, 100, 200, 40});
    // Ids differ from positions on purpose: item_selected and selected() give the index,
    // selected_id() the id. Choosing English therefore reports 1 but has id 20. The first item
    // added becomes the selection by itself.
    o->add_item("Türkçe", 10);
    o->add_item("English", 20);
    o->add_item("العربية", 30);
    o->set_item_disabled(2, true);
    EXPECT_EQ(o->selected(), 0);
    EXPECT_EQ(o->text(), "Türkçe");
    std::vector<int> chosen;
    o->item_selected.connect([&](int i) { chosen.push_back(i); });

    EXPECT_TRUE(press_button(scene, "DIL"));
    ASSERT_TRUE(o->is_popup_open());
    EXPECT_TRUE(press_button(o->popup()->item_button(1)));
    EXPECT_FALSE(o->is_popup_open());
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(o->selected_id(), 20);
    EXPECT_EQ(o->text(), "English");

    // A disabled item cannot be chosen; a press outside the list closes it without a choice.
    EXPECT_TRUE(press_button(o));
    EXPECT_FALSE(press_button(o->popup()->item_button(2)));
    click_at(tree, {1000, 800});
    EXPECT_FALSE(o->is_popup_open());
    o->select(0);
    EXPECT_EQ(chosen, (std::vector<int>{1})) << "select() from code emits nothing";

    // The list goes with its button, and so does the screen change that frees it.
    o->show_popup();
    // The search starts at the tree root, so a list left behind would still be found after its
    // button or scene is gone.
    EXPECT_NE(tree.root()->find_child("OptionPopup", false), nullptr);
    o->free();
    EXPECT_EQ(tree.root()->find_child("OptionPopup", false), nullptr);
    auto* again = scene->add<OptionButton>("DIL2");
    again->add_item("a");
    again->show_popup();
    tree.set_current_scene(nullptr);
    EXPECT_EQ(tree.root()->find_child("OptionPopup", false), nullptr);
}

TEST_F(ControlsFixture, DropDownListRisesAboveClippingAndLaterControls)
{
    auto* clip = scene->add<ScrollContainer>("LISTE");
    clip->set_rect({0, 0, 400, 150});
    auto* box = clip->add<VBoxContainer>("KUTU");
    auto* o = box->add<OptionButton>("SECIM");
    o->set_custom_minimum_size({0, 40});
    o->add_item("bir");
    o->add_item("iki");
    o->add_item("üç");
    o->add_item("dört");
    // Added after the scroll view and starting right at its lower edge, this button would cover
    // the list if the list were drawn in its owner's place. press_button on the last item succeeds
    // only when that item is on top.
    button(scene, "SONRAKI", {0, 150, 400, 200});
    EXPECT_TRUE(press_button(o));
    Button* last = o->popup()->item_button(3);
    EXPECT_GT(last->global_rect().position.y, 150.0) << "outside the scroll view's clip";
    EXPECT_TRUE(press_button(last));
    EXPECT_EQ(o->selected(), 3);
}

TEST_F(ControlsFixture, DialogsConfirmAndCancel)
{
    auto* d = scene->add<ConfirmationDialog>("ONAY");
    d->set_title("Emin misin?");
    d->set_text("Bu işlem geri alınamaz.");
    EXPECT_FALSE(d->is_visible());
    EXPECT_FALSE(press_button(d->ok_button()));
    int yes = 0, no = 0;
    d->confirmed.connect([&] { ++yes; });
    d->canceled.connect([&] { ++no; });

    d->popup_centered({500, 0});
    EXPECT_TRUE(d->is_visible());
    EXPECT_EQ(d->size().x, 500.0);
    EXPECT_DOUBLE_EQ(d->global_rect().position.x + d->size().x / 2, CANVAS_WIDTH / 2);
    EXPECT_TRUE(press_button(d, "OK"));
    EXPECT_FALSE(d->is_visible());
    d->popup_centered();
    EXPECT_TRUE(press_button(d, "CANCEL"));
    d->popup_centered();
    press_key(tree, Key::Escape);
    d->popup_centered();
    press_key(tree, Key::Enter);
    // OK and Enter confirm, CANCEL and Escape cancel, giving two of each. The dialog is opened
    // again before each one because an answer closes it.
    EXPECT_EQ(yes, 2);
    EXPECT_EQ(no, 2);

    // A message box has one button and may free itself from its handler.
    auto* m = scene->add<AcceptDialog>("MESAJ");
    m->set_text("Kaydedildi");
    // The pointer is captured by value because the handler runs after this statement. Freeing the
    // dialog destroys the signal being emitted, so nothing may touch the dialog afterwards.
    m->confirmed.connect([m] { m->free(); });
    m->popup_centered();
    EXPECT_EQ(m->button_row()->child_count(), 1);
    EXPECT_TRUE(press_button(m->ok_button()));
    EXPECT_EQ(find_control(scene, "MESAJ"), nullptr);
}

TEST_F(ControlsFixture, HelpersReadTexts)
{
    auto* l = scene->add<Label>("BASLIK", "Merhaba");
    scene->add<LineEdit>("GIRIS", "yazı");
    EXPECT_EQ(label_text(scene, "BASLIK"), "Merhaba");
    // label_text gives an empty string for a control that is not a label. control_text reads other
    // kinds as well and returns nullopt for a missing name, so absent and empty stay distinct.
    EXPECT_EQ(label_text(scene, "GIRIS"), "");
    EXPECT_EQ(control_text(scene, "GIRIS"), std::optional<std::string>("yazı"));
    EXPECT_EQ(control_text(scene, "YOK"), std::nullopt);
    l->set_text("Güle güle");
    EXPECT_EQ(label_text(tree.root(), "BASLIK"), "Güle güle");
}

TEST(HSliderTest, ValuesSnapToStepsWithinTheRangeAndSignalOnlyChanges)
{
    HSlider s;
    std::vector<double> heard;
    s.value_changed.connect([&](double v) { heard.push_back(v); });
    s.set_max(4.0);
    s.set_value(2.4);
    s.set_value(2.0); // the same step: no signal
    s.set_value(-3.0);
    s.set_value(99.0);
    // 2.4 snaps to 2, -3 is clamped to 0 and 99 to 4. Setting the maximum to 4 first emits
    // nothing, since the value stays at 0.
    EXPECT_EQ(heard, (std::vector<double>{2.0, 0.0, 4.0}));
    // A maximum below the minimum collapses the range and pulls the value in.
    s.set_max(-1.0);
    EXPECT_EQ(s.max_value(), 0.0);
    EXPECT_EQ(s.value(), 0.0);
    s.set_max(4.0);
    s.set_value_no_signal(3.0);
    // The fourth signal came from the collapsed range, which moved the value from 4 to 0. Raising
    // the maximum again and the no-signal setter add none.
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_EQ(s.value(), 3.0);
}

TEST(HSliderTest, PressAndDragMoveTheValueUntilReleased)
{
    SceneTree tree;
    auto* s = static_cast<HSlider*>(tree.set_current_scene(std::make_unique<HSlider>()));
    s->set_rect({100, 100, 218, 30}); // 200 units of travel
    s->set_max(10.0);
    Gui& gui = tree.service<Gui>();
    // The 18 units beyond the travel leave 9 at each end, so travel runs from x 109 to 309. At 209
    // the pointer is halfway: 100 / 200 * 10 = 5.
    gui.dispatch(InputEvent::mouse_button({209, 115}, MouseButton::Left, true));
    EXPECT_EQ(s->value(), 5.0);
    // x 400 is past the slider's right edge at 318. The held pointer still drives it, and the
    // value stops at the maximum.
    gui.dispatch(InputEvent::mouse_motion({400, 115}, {}, MOUSE_MASK_LEFT));
    EXPECT_EQ(s->value(), 10.0);
    gui.dispatch(InputEvent::mouse_button({400, 115}, MouseButton::Left, false));
    // x 109 is the start of the travel and would give 0 if the drag were still active or, further
    // down, if the locked slider took the press.
    gui.dispatch(InputEvent::mouse_motion({109, 115}));
    EXPECT_EQ(s->value(), 10.0) << "a free mouse moves nothing";
    s->set_editable(false);
    gui.dispatch(InputEvent::mouse_button({109, 115}, MouseButton::Left, true));
    EXPECT_EQ(s->value(), 10.0);
}
