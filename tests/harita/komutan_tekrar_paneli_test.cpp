// The commander assignment panel on a front of the world (who may change what, the quota, the extra turn's
// three, a save that fails) and the replay panel on recorded frames (stepping, autoplay, pictures, none).
#include "harita/KaleKomutanPaneli.hpp"
#include "harita/KaleTekrarPaneli.hpp"
#include "harita_ortami.hpp"

namespace harita_test {
namespace {

using S = oyun::DenemeDunyasiServisi;
// The front is planted under this day and the panel is opened for it. Both must use the same
// number, or the panel would look at a different campaign day.
const std::int64_t GUN = S::gun_no(dunya_test::PAZARTESI);

// A world whose saves can be made to fail.
class KayitDenetimliDunya : public DenemeDunyasi
{
public:
    using DenemeDunyasi::DenemeDunyasi;
    // Starts as true so that setting up the world can save; a test turns it off just before the
    // change that should fail.
    bool kayit_basarili = true;
    // When the flag is off the base class is not called at all: nothing is written and the caller
    // sees an ordinary failed save.
    bool kaydet() override { return kayit_basarili && DenemeDunyasi::kaydet(); }
};

// The id doubles as the shown name, so a row can be recognised by either. The side a member stands
// on is the key of taraflar it is listed under in cephe_kur.
motor::Dictionary uye(const std::string& kimlik, int bolum = 1)
{
    return motor::Dictionary{{"bot_id", kimlik}, {"ad", kimlik}, {"irk", "ork"}, {"tamamlanan_bolum", bolum}};
}

class KomutanPaneli : public HaritaTesti
{
protected:
    // Both are owned by the scene tree; these are plain pointers for the tests to use while the
    // tree lives.
    KayitDenetimliDunya* d = nullptr;
    motor::Control* kok = nullptr;

    void SetUp() override
    {
        HaritaTesti::SetUp();
        // The clock is set before the world is created, so the world starts at 17:02:30, inside
        // the preparation that ends at 17:05. One frame then runs before the world is expected to
        // be ready.
        saat.kur(tr(2026, 3, 2, 17, 2, 30));
        d = static_cast<KayitDenetimliDunya*>(
            agac.add_root_child(std::make_unique<KayitDenetimliDunya>(dunya_yolu, profil_yolu)));
        kok = static_cast<motor::Control*>(agac.set_current_scene(std::make_unique<motor::Control>("KOK")));
        kare();
        ASSERT_TRUE(d->hazir);
    }
    // A front at kale_025 in preparation: 20 orcs led by `komutan`, an elf and the garrison.
    motor::Dictionary cephe_kur(const std::string& komutan, const std::string& faz = "hazirlik")
    {
        // The order decides the rows of the panel: row 0 is the player and row i is "ork" plus i,
        // up to row 19. The tests pick rows by these numbers.
        motor::Array orklar{uye("yerel_oyuncu", 30)};
        for (int i = 1; i < 20; ++i)
            orklar.push_back(uye("ork" + std::to_string(i)));
        motor::Dictionary c{{"faz", faz},
                            {"hazirlik_bitis", S::savas_saati(GUN)},
                            {"taraflar", motor::Dictionary{{"ork", orklar},
                                                           {"elf", motor::Array{uye("e1")}},
                                                           {"osmanli", motor::Array{uye("g1")}}}},
                            {"komutanlar", motor::Dictionary{{"ork", komutan}, {"elf", "e1"}}},
                            {"atamalar", motor::Dictionary()},
                            {"ek_irklar", motor::Array{"ork", "elf"}},
                            {"maclar", motor::Array()}};
        // Replaces all fronts of the day, so a second call leaves just the new one. The returned
        // dictionary shares its contents with the stored one, which lets a test change the front
        // in the world through it.
        d->servis._sefer_al(GUN).set("duellolar", motor::Dictionary{{"kale_025", c}});
        return c;
    }
    oyun::KaleKomutanPaneli* panel_ac()
    {
        auto* p = static_cast<oyun::KaleKomutanPaneli*>(kok->add_child(std::make_unique<oyun::KaleKomutanPaneli>()));
        // kur() ties the panel to world, day, castle and race; the frame after it lets the panel
        // update once before a test reads it.
        p->kur(d, GUN, "kale_025", "ork");
        kare();
        return p;
    }
    static motor::OptionButton* liste(oyun::KaleKomutanPaneli* p, std::size_t i)
    {
        // at() throws for a row that does not exist. The cast gives null when the row holds a
        // check box, as in the extra turn.
        return dynamic_cast<motor::OptionButton*>(p->kontroller.at(i).get());
    }
    // Goes through the popup as a player would, so the panel's own handler runs. Entry 0 is
    // automatic, 1 is the elves and 2 is the garrison.
    void sec(motor::OptionButton* b, int sira)
    {
        b->show_popup();
        ASSERT_TRUE(motor::press_button(b->popup()->item_button(sira)));
        kare();
    }
};

TEST_F(KomutanPaneli, OnlyTheCommanderMayChooseAndOnlyWhilePreparationRuns)
{
    cephe_kur("ork1");
    oyun::KaleKomutanPaneli* p = panel_ac();
    ASSERT_EQ(p->kontroller.size(), 20u);
    // The player is in the list but ork1 commands, so all twenty rows can be seen and none can be
    // changed.
    for (const auto& k : p->kontroller)
        EXPECT_TRUE(static_cast<motor::Button*>(k.get())->is_disabled());
    // Two rivals, the elves and the garrison, with 18 places each make the limit of 36.
    EXPECT_EQ(motor::label_text(p, "KOMUTAN_BILGISI"),
              "Komutan: ork1 · Kayıtlı: 20 · Normal savaşçı sınırı: 36 · Rakip başına: 18");
    EXPECT_EQ(motor::label_text(p, "KOMUTAN_SATIRI_0"), "yerel_oyuncu · Bölüm 30");

    // The player commands: enabled until the preparation ends at 17:05, then shut with 00:00 left.
    p->free();
    cephe_kur("yerel_oyuncu");
    p = panel_ac();
    EXPECT_FALSE(liste(p, 0)->is_disabled());
    // Automatic plus one entry for each of the two rivals.
    EXPECT_EQ(liste(p, 0)->item_count(), 3);
    EXPECT_EQ(liste(p, 0)->item(0).text, "Otomatik / yedek");
    // Exactly the end of the preparation, not a second after it: the end itself already counts as
    // over.
    saat.kur(tr(2026, 3, 2, 17, 5, 0));
    kare();
    EXPECT_TRUE(liste(p, 0)->is_disabled());
    EXPECT_TRUE(motor::label_text(p, "KOMUTAN_ZAMANI").starts_with("Kalan hazırlık: 00:00 "));
}

TEST_F(KomutanPaneli, AFullQuotaAndAFailedSaveSnapTheChoiceBack)
{
    motor::Dictionary c = cephe_kur("yerel_oyuncu");
    oyun::KaleKomutanPaneli* p = panel_ac();
    // Eighteen orcs already fight the elf: the nineteenth is refused and the list shows automatic again.
    motor::Dictionary atamalar;
    // ork1 to ork18 fill the 18 places against the elves. That leaves row 0, the player, and row
    // 19, ork19, without a task for the choices below.
    for (int i = 1; i <= 18; ++i)
        atamalar.set("ork" + std::to_string(i), "elf");
    // Set after the panel was opened, so the refusal shows that the quota is checked against the
    // world at the moment of choosing.
    c.get_dictionary("atamalar").set("ork", atamalar);
    sec(liste(p, 0), 1);
    EXPECT_EQ(motor::label_text(p, "KOMUTAN_DURUMU"), "Cephe kontenjanı dolu.");
    EXPECT_EQ(liste(p, 0)->selected(), 0);

    // An accepted choice whose save fails is undone in the world.
    sec(liste(p, 0), 2);
    EXPECT_EQ(liste(p, 0)->selected(), 2);
    // Switched off after the first accepted choice, so that just the one for ork19 meets a failing
    // save.
    d->kayit_basarili = false;
    sec(liste(p, 19), 2);
    EXPECT_EQ(motor::label_text(p, "KOMUTAN_DURUMU"), "Kayıt başarısız; değişiklik geri alındı.");
    EXPECT_EQ(liste(p, 19)->selected(), 0);
    // Fetched from the world again instead of through c, because undoing a change may put other
    // dictionaries in place of those c holds.
    const motor::Dictionary simdiki =
        d->servis._sefer_al(GUN).get_dictionary("duellolar").get_dictionary("kale_025").get_dictionary("atamalar");
    // The entry must be gone altogether, not left behind with an empty rival, while the player's
    // earlier choice stays.
    EXPECT_FALSE(simdiki.get_dictionary("ork").has("ork19"));
    EXPECT_EQ(simdiki.get_dictionary("ork").get_string("yerel_oyuncu"), "osmanli");
}

TEST_F(KomutanPaneli, TheExtraTurnTakesThreeAndAFourthToggleTurnsOffAgain)
{
    motor::Dictionary c = cephe_kur("yerel_oyuncu", "ek_hazirlik");
    // The three picks are in place before the panel opens, so the boxes of rows 1 to 3 start out
    // ticked and the limit is already reached.
    c.set("ek_secimler", motor::Dictionary{{"ork", motor::Array{"ork1", "ork2", "ork3"}}});
    oyun::KaleKomutanPaneli* p = panel_ac();
    auto* secim = dynamic_cast<motor::CheckBox*>(p->kontroller.at(0).get());
    ASSERT_TRUE(secim);
    EXPECT_EQ(secim->text(), "Ek turdaki 3 kişiden biri");
    EXPECT_TRUE(dynamic_cast<motor::CheckBox*>(p->kontroller.at(1).get())->is_pressed());
    // The press ticks the box by itself; the panel then finds a fourth pick, refuses it and has to
    // take the tick off again.
    ASSERT_TRUE(motor::press_button(secim));
    kare();
    EXPECT_EQ(motor::label_text(p, "KOMUTAN_DURUMU"), "Ek turda en fazla 3 oyuncu seç.");
    EXPECT_FALSE(secim->is_pressed());
    // Taking one off frees a place.
    ASSERT_TRUE(motor::press_button(dynamic_cast<motor::Button*>(p->kontroller.at(1).get())));
    ASSERT_TRUE(motor::press_button(secim));
    kare();
    EXPECT_TRUE(secim->is_pressed());
}

// ---- The replay panel ----

motor::Dictionary birim(const std::string& tur, const std::string& taraf, int slot, int konum, int can)
{
    // konum is the column and slot the row of the cell, both counted from 1; the positions checked
    // below are worked out from them.
    return motor::Dictionary{{"tur", tur}, {"ikon", "⚔"}, {"taraf", taraf}, {"slot", slot}, {"konum", konum}, {"can", can}};
}

// A finished duel whose recorded frames lie under sonuc and tekrar. The panel lists a duel for
// choosing when it has such frames.
motor::Dictionary mac(motor::Array kareler)
{
    return motor::Dictionary{{"durum", "bitti"},
                             {"sol", motor::Dictionary{{"ad", "SEN"}}},
                             {"sag", motor::Dictionary{{"ad", "Kara Ok"}}},
                             {"sonuc", motor::Dictionary{{"kazanan", "portal"}, {"tekrar", kareler}}}};
}

class TekrarPaneli : public HaritaTesti
{
protected:
    motor::Control* kok = nullptr;
    void SetUp() override
    {
        HaritaTesti::SetUp();
        kok = static_cast<motor::Control*>(agac.set_current_scene(std::make_unique<motor::Control>("KOK")));
    }
    oyun::KaleTekrarPaneli* ac(const motor::Array& maclar)
    {
        auto* p = static_cast<oyun::KaleTekrarPaneli*>(kok->add_child(std::make_unique<oyun::KaleTekrarPaneli>()));
        p->kur(maclar);
        kare();
        return p;
    }
    static std::vector<motor::Node*> birimler(oyun::KaleTekrarPaneli* p, std::string_view ad)
    {
        // Names are matched by their beginning. "TEKRAR_BIRIMI" and "TEKRAR_BIRIM_YAZISI" part
        // after the common "TEKRAR_BIRIM", so asking for the pictures never brings in the labels.
        std::vector<motor::Node*> s;
        for (const auto& c : p->alan->children())
            if (c->name().starts_with(ad))
                s.push_back(c.get());
        return s;
    }
};

TEST_F(TekrarPaneli, StepsThroughTheFramesAndAutoplayStopsAtTheLast)
{
    // A duel that ended in its 2nd turn: 3 frames.
    oyun::KaleTekrarPaneli* p = ac(motor::Array{
        mac(motor::Array{motor::Dictionary{{"tur", 0}, {"sol_can", 50}, {"sag_can", 50}, {"askerler", motor::Array()}},
                         motor::Dictionary{{"tur", 1}, {"sol_can", 44}, {"sag_can", 50},
                                           {"askerler", motor::Array{birim("ork_milisi", "kale", 1, 3, 40),
                                                                     birim("okcu", "portal", 2, 12, 18)}}},
                         motor::Dictionary{{"tur", 2}, {"sol_can", -6}, {"sag_can", 50}, {"askerler", motor::Array()}}})});
    EXPECT_EQ(p->secici->item_count(), 1);
    // The first frame is shown without any press. The text counts frames from 1 while the slider
    // counts from 0, so three frames read 1/3 and the slider ends at 2.
    EXPECT_EQ(p->bilgi->text(), "Tur 0 · Kale canları 50 / 50 · Kayıt 1/3");
    EXPECT_EQ(p->kaydir->max_value(), 2.0);
    EXPECT_EQ(birimler(p, "HUCRE").size(), 26u);

    ASSERT_TRUE(motor::press_button(p, "ONCEKI_TUR"));
    EXPECT_EQ(p->tekrar.index, 0) << "the first frame has none before it";
    ASSERT_TRUE(motor::press_button(p, "SONRAKI_TUR"));
    EXPECT_EQ(p->bilgi->text(), "Tur 1 · Kale canları 44 / 50 · Kayıt 2/3");
    // A unit with pictures stands on its cell, mirrored on the right side; its label sits under it.
    const std::vector<motor::Node*> yazilar_ = birimler(p, "TEKRAR_BIRIM_YAZISI");
    ASSERT_EQ(yazilar_.size(), 2u);
    EXPECT_EQ(static_cast<motor::Label*>(yazilar_[0])->text(), "Ork Milis\nCan: 40");
    const std::vector<motor::Node*> resimler = birimler(p, "TEKRAR_BIRIMI");
    // Guards the access to the first picture, which belongs to the first unit of the frame.
    ASSERT_FALSE(resimler.empty());
    auto* milis = static_cast<motor::AnimatedSprite2D*>(resimler[0]);
    // Column 3 has two cells of 102 before it, and 49 more brings the picture into its own cell: 2
    // * 102 + 49 = 253. The label starts 3 into the same cell, at 207.
    EXPECT_EQ(milis->position(), motor::Vec2(2 * 102 + 49, 80));
    EXPECT_FALSE(milis->flip_h());
    EXPECT_EQ(static_cast<motor::Label*>(yazilar_[0])->position(), motor::Vec2(2 * 102 + 3, 130));
    const motor::ImagePtr ilk = milis->sprite_frames()->frame("default", 0);
    // The smaller of the two ratios is used, so the picture fits into 92 by 125 without being
    // stretched. A picture of 184 by 125, for example, would get min(0.5, 1) = 0.5.
    EXPECT_DOUBLE_EQ(milis->scale().x, std::min(92.0 / ilk->width, 125.0 / ilk->height));

    ASSERT_TRUE(motor::press_button(p, "SONRAKI_TUR"));
    // Health below zero is shown as recorded and not raised to 0.
    EXPECT_EQ(p->bilgi->text(), "Tur 2 · Kale canları -6 / 50 · Kayıt 3/3");
    ASSERT_TRUE(motor::press_button(p, "SONRAKI_TUR"));
    EXPECT_EQ(p->tekrar.index, 2) << "the last frame has none after it";

    // At the last frame autoplay starts and stops again after one step's time.
    ASSERT_TRUE(motor::press_button(p, "OYNAT_DURDUR"));
    EXPECT_TRUE(p->tekrar.oynuyor);
    // Half a second is short of the 0.8 a step takes, so it still plays; 0.5 + 0.31 = 0.81 passes
    // it, and with no next frame autoplay ends.
    kare(0.5);
    EXPECT_TRUE(p->tekrar.oynuyor);
    kare(0.31);
    EXPECT_FALSE(p->tekrar.oynuyor);
    // From the first frame it moves one frame every 0.8 seconds.
    p->kaydir->set_value(0);
    ASSERT_TRUE(motor::press_button(p, "OYNAT_DURDUR"));
    kare(0.81);
    EXPECT_EQ(p->tekrar.index, 1);
    kare(0.81);
    EXPECT_EQ(p->tekrar.index, 2);
}

TEST_F(TekrarPaneli, ForfeitsOnlyShowTheNoReplayLineAndPicturelessUnitsOnlyTheirLabel)
{
    // A forfeit has neither a right side nor recorded frames, and the panel has to cope with both
    // missing.
    oyun::KaleTekrarPaneli* bos = ac(motor::Array{motor::Dictionary{
        {"durum", "bitti"}, {"sol", motor::Dictionary{{"ad", "SEN"}}}, {"sonuc", motor::Dictionary{{"hukmen", true}}}}});
    EXPECT_EQ(bos->secici->item_count(), 0);
    EXPECT_EQ(bos->bilgi->text(), "Henüz kaydedilmiş tur tekrarı yok. Hükmen maçların savaş tekrarı olmaz.");
    EXPECT_EQ(bos->alan->child_count(), 0);
    // With nothing to show, stepping and playing must do nothing, even after more than a step's
    // time.
    ASSERT_TRUE(motor::press_button(bos, "SONRAKI_TUR"));
    ASSERT_TRUE(motor::press_button(bos, "OYNAT_DURDUR"));
    kare(1.0);
    EXPECT_EQ(bos->alan->child_count(), 0);

    // A picture of no size gets no sprite; the label moves up to 25 below the cell's top.
    auto p = std::make_unique<oyun::KaleTekrarPaneli>();
    auto kareler = std::make_shared<motor::SpriteFrames>();
    kareler->add_animation("default", {std::make_shared<motor::Image>()});
    // The cache is filled under the unit's type before the panel opens, so the panel finds this
    // image there. Its width and height are 0, and fitting it would divide 92 by 0.
    p->kare_onbellegi["bos_resimli"] = kareler;
    // The tree takes over the panel here and p is empty afterwards, so the pointer it returns is
    // used from now on.
    auto* ham = static_cast<oyun::KaleTekrarPaneli*>(kok->add_child(std::move(p)));
    ham->kur(motor::Array{mac(motor::Array{motor::Dictionary{
        {"tur", 0}, {"sol_can", 50}, {"sag_can", 50}, {"askerler", motor::Array{birim("bos_resimli", "portal", 2, 1, 7)}}}})});
    EXPECT_TRUE(birimler(ham, "TEKRAR_BIRIMI").empty());
    const std::vector<motor::Node*> yazi = birimler(ham, "TEKRAR_BIRIM_YAZISI");
    ASSERT_EQ(yazi.size(), 1u);
    // Column 1 has no cell before it, so x is just 3. The second row starts at 205, and 25 below
    // that gives 230.
    EXPECT_EQ(static_cast<motor::Label*>(yazi[0])->position(), motor::Vec2(3, 205 + 25));
    // A type without a name of its own is shown by its key.
    EXPECT_EQ(static_cast<motor::Label*>(yazi[0])->text(), "bos_resimli\nCan: 7");

    // Closing frees the panel after the frame, and with it the battle-scene object it borrowed.
    motor::Weak<oyun::KaleTekrarPaneli> w(ham);
    // The borrowed object must exist before closing, or the test would say nothing about giving it
    // back.
    ASSERT_TRUE(ham->goruntu_servisi);
    ASSERT_TRUE(motor::press_button(ham, "TEKRAR_KAPAT"));
    // Still alive right after the press, because the close button is part of the panel and its
    // signal is only just done; the frame that follows frees it.
    EXPECT_TRUE(w);
    kare();
    EXPECT_FALSE(w);
}

} // namespace
} // namespace harita_test
