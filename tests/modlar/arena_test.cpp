// The arena: its buttons by commanders unlocked and the world's rights, the arena lobby, booking a result once
// with its pay and the world's counter, and the ranking of the player's group.
#include "dunya/DenemeDunyasi.hpp"
#include "modlar_ortami.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace modlar_test {
namespace {

// Opens the real arena screen, and stands in for the world's day's rights and arena counter.
class ArenaSahnesi : public KayitciSahne
{
public:
    // What the scene answers for the arena's remaining attacks; other kinds get 0, so a mix-up of
    // kinds shows as no attack left.
    int arena_kalan = 5;
    std::vector<std::string> sayilan;

    // Records the call before the real screen opens, which lets a test see the lobby falling back
    // to the arena screen.
    void _arena_ekrani_ac() override
    {
        yaz("arena");
        Zarvenik::_arena_ekrani_ac();
    }
    int _dunya_kalan_hak_al(motor::Node*, const std::string& tur) override { return tur == "arena" ? arena_kalan : 0; }
    // Ignores the world it is given, so a bare node can stand for one. The real counting has its
    // own test, which calls Zarvenik's method by its full name.
    void _dunya_arena_sonucunu_say(motor::Node*, const std::string& alan) override { sayilan.push_back(alan); }
};

// Starts an ArenaSahnesi for each test and reads its screens through the current layer: buttons by
// name, labels by exact text. Opening another screen changes the layer, so the helpers ask for it
// on each call instead of keeping a pointer.
class Arena : public SahneTesti
{
protected:
    ArenaSahnesi* sahne = nullptr;
    void SetUp() override
    {
        SahneTesti::SetUp();
        sahne = baslat(std::make_unique<ArenaSahnesi>());
        sahne->aktif_oyuncu_irki = "ork";
        sahne->cagrilar.clear();
    }
    motor::ColorRect* katman() { return sahne->bolum_secim_katmani.get(); }
    motor::Button* buton(std::string_view ad) { return motor::find_control_as<motor::Button>(katman(), ad); }
    // Each arena button: whether it is enabled, and its second line.
    std::vector<std::string> arena_butonlari()
    {
        std::vector<std::string> liste;
        for (int i = 1; i <= 4; ++i) {
            motor::Button* b = buton("ARENA_" + std::to_string(i));
            if (!b) {
                // The placeholder keeps the positions, so index 2 is still ARENA_3 when an earlier
                // button is missing.
                liste.push_back("<yok>");
                continue;
            }
            const std::string metin = b->text();
            // An enabled button reading "ARENA 1 — 0 kahraman açık", a line break and "MAÇA GİR"
            // gives "+ MAÇA GİR". Without a line break, find returns npos, npos + 1 wraps to 0 and
            // the whole text is kept.
            liste.push_back(std::string(b->is_disabled() ? "- " : "+ ") + metin.substr(metin.find('\n') + 1));
        }
        return liste;
    }
    std::string ilk_satir(std::string_view ad)
    {
        const std::string metin = motor::control_text(katman(), ad).value_or("");
        return metin.substr(0, metin.find('\n'));
    }
    // Whether a label of the layer reads exactly this.
    bool yazi_var(const std::string& metin)
    {
        for (int i = 0; i < katman()->child_count(); ++i) {
            if (auto* l = dynamic_cast<motor::Label*>(katman()->child(i)); l && l->text() == metin)
                return true;
        }
        return false;
    }
    // An arena lobby of the player's group with one invited and ready defender.
    void arena_maci_kur(int grup, const motor::Dictionary& savunan)
    {
        // The count must match the group, because a lobby for a group other than the player's does
        // not open. With a world set, an attack left and a candidate are needed as well.
        sahne->arena_kahraman_sayisi = grup;
        sahne->_arena_lobisini_ac(grup);
        if (!savunan.empty())
            sahne->aktif_test_lobisi.get_array("uyeler").push_back(savunan);
    }
};

// Its profil_id is also the key of its ranking row. The tests pass a duplicate, so that a battle
// cannot change the defender of the next one.
const motor::Dictionary RAKIP{{"profil_id", "bot_7"}, {"ad", "Doruk"}, {"takim", "savunan"}, {"tamamlanan_bolum", 12}};

TEST_F(Arena, TheButtonsFollowTheCommandersUnlocked)
{
    struct Durum
    {
        int kahraman;
        std::vector<std::string> butonlar;
        std::string ust_satir;
    };
    // The arena's number is the count of commanders plus one, up to arena 4: 0 opens ARENA_1 and 3
    // opens ARENA_4. The other three buttons stay disabled, the lower arenas included.
    const std::vector<Durum> durumlar = {
        {0,
         {"+ MAÇA GİR", "- Sana uygun değil", "- Sana uygun değil", "- Sana uygun değil"},
         "Açtığın kahraman: 0 | Arenan: 1"},
        {3,
         {"- Sana uygun değil", "- Sana uygun değil", "- Sana uygun değil", "+ MAÇA GİR"},
         "Açtığın kahraman: 3 | Arenan: 4"},
    };
    for (const Durum& d : durumlar) {
        sahne->arena_kahraman_sayisi = d.kahraman;
        sahne->_arena_ekrani_ac();
        kare();
        ASSERT_EQ(katman()->name(), "ARENA_KATMANI");
        EXPECT_EQ(arena_butonlari(), d.butonlar) << d.kahraman;
        EXPECT_EQ(ilk_satir("ARENA_1"), "ARENA 1 — 0 kahraman açık");
        EXPECT_EQ(ilk_satir("ARENA_3"), "ARENA 3 — 2 kahraman açık");
        EXPECT_EQ(ilk_satir("ARENA_4"), "ARENA 4 — 3 ve üzeri kahraman açık");
        EXPECT_TRUE(yazi_var(d.ust_satir)) << d.ust_satir;
        EXPECT_TRUE(yazi_var("Kalan saldırı: 5/5")) << "without a world the day's five attacks";
    }

    // The enabled button opens that arena's lobby; the menu button leaves the arena.
    sahne->arena_kahraman_sayisi = 1;
    sahne->_arena_ekrani_ac();
    kare();
    ASSERT_TRUE(bas(*sahne, "ARENA_2"));
    EXPECT_EQ(katman()->name(), "TEST_LOBISI");
    EXPECT_EQ(motor::label_text(katman(), "BASLIK"), "ARENA 2 — EŞLEŞME");
    // Groups count from 0, so ARENA 2 is group 1. The default of -1 keeps a missing key from
    // passing as a group.
    EXPECT_EQ(sahne->aktif_test_lobisi.get_int("arena_grubu", -1), 1);
    EXPECT_EQ(sahne->aktif_test_lobisi.get_string("tur"), "pvp");
    EXPECT_TRUE(sahne->arena_antrenmani_aktif);
    sahne->_arena_ekrani_ac();
    kare();
    ASSERT_TRUE(bas(*sahne, "ANA_MENU"));
    EXPECT_FALSE(sahne->arena_antrenmani_aktif);
    EXPECT_EQ(sahne->cagrilar.back(), "ana_menu");
}

TEST_F(Arena, WithAWorldTheDaysAttacksAndTheGroupsOpponentsGateTheArena)
{
    sahne->dunya = std::make_unique<motor::Node>("DenemeDunyasi");
    sahne->arena_kahraman_sayisi = 2;
    sahne->arena_kalan = 3;
    sahne->arena_adaylari = motor::Array{motor::Dictionary{{"bot_id", "b1"}, {"irk", "elf"}}};
    sahne->_arena_ekrani_ac();
    kare();
    EXPECT_EQ(arena_butonlari()[2], "+ MAÇA GİR");
    EXPECT_TRUE(yazi_var("Kalan saldırı: 3/5"));

    struct Durum
    {
        const char* ad;
        int kalan;
        bool aday;
    };
    // Each case fails one of the two conditions and meets the other, so each gate is tested on its
    // own.
    for (const Durum d : {Durum{"no attack left", 0, true}, Durum{"no opponent in the group", 3, false}}) {
        SCOPED_TRACE(d.ad);
        sahne->arena_kalan = d.kalan;
        sahne->arena_adaylari = d.aday ? motor::Array{motor::Dictionary{{"bot_id", "b1"}}} : motor::Array();
        sahne->_arena_ekrani_ac();
        kare();
        for (const std::string& b : arena_butonlari())
            EXPECT_EQ(b.substr(0, 2), "- ") << b;
        // Asked directly, the lobby sends the player back to the arena screen.
        sahne->cagrilar.clear();
        // Opening the screen above has already recorded "arena", so the log and the lobby are
        // emptied first; what is found below then comes from the direct call.
        sahne->aktif_test_lobisi = motor::Dictionary();
        sahne->_arena_lobisini_ac(2);
        EXPECT_NE(std::find(sahne->cagrilar.begin(), sahne->cagrilar.end(), "arena"), sahne->cagrilar.end());
        EXPECT_TRUE(sahne->aktif_test_lobisi.empty());
        EXPECT_FALSE(sahne->arena_antrenmani_aktif);
    }

    // A group that is not the player's opens nothing.
    sahne->arena_kalan = 3;
    // Attacks and an opponent are back, so the refusal below can only come from group 1 not
    // matching two commanders.
    sahne->arena_adaylari = motor::Array{motor::Dictionary{{"bot_id", "b1"}}};
    sahne->cagrilar.clear();
    sahne->_arena_lobisini_ac(1);
    EXPECT_TRUE(sahne->aktif_test_lobisi.empty());
    EXPECT_FALSE(sahne->arena_antrenmani_aktif);
}

TEST_F(Arena, AResultIsBookedOncePerBattleWithItsPayAndTheWorldsCount)
{
    struct Durum
    {
        const char* sonuc;
        std::int64_t teknoloji;
        std::string yazi;
        std::string sayilan;
        // The ranking rows after it: attacker's and defender's {puan, galibiyet, yenilgi, beraberlik}.
        std::vector<std::int64_t> saldiran, savunan;
    };
    // A draw counts as a defence held: the attacker gets a loss and 250 technology points, the
    // defender a win and 2 arena points, and both rows also count the draw. The world is told
    // "yenilgi" for it.
    const std::vector<Durum> durumlar = {
        {"galibiyet", 500, "+500 Kişisel Teknoloji Puanı | +2 Arena Puanı", "galibiyet", {2, 1, 0, 0}, {0, 0, 1, 0}},
        {"yenilgi", 250, "+250 Kişisel Teknoloji Puanı | +0 Arena Puanı", "yenilgi", {0, 0, 1, 0}, {2, 1, 0, 0}},
        {"berabere",
         250,
         "Savunan kazandı: +2 puan / +500 teknoloji. Saldıran: +0 puan / +250 teknoloji.",
         "yenilgi",
         {0, 0, 1, 1},
         {2, 1, 0, 1}},
    };
    const auto satir = [](const motor::Dictionary& k) {
        return std::vector<std::int64_t>{k.get_int("puan"), k.get_int("galibiyet"), k.get_int("yenilgi"),
                                         k.get_int("beraberlik")};
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.sonuc);
        sahne->dunya = std::make_unique<motor::Node>("DenemeDunyasi");
        sahne->arena_adaylari = motor::Array{motor::Dictionary{{"bot_id", "bot_7"}}};
        sahne->sayilan.clear();
        // Each case starts from an empty ranking and 1000 technology points, so the expected
        // numbers are those of one battle.
        sahne->arena_siralama_kayitlari = motor::Dictionary();
        sahne->oyuncu_teknoloji_puani = 1000;
        sahne->en_yuksek_tamamlanan_bolum = 9;
        // Opening a new lobby lets the next result be booked; without it the later cases would get
        // the empty answer of a second call.
        arena_maci_kur(2, RAKIP.duplicate());

        EXPECT_EQ(sahne->_arena_sonucunu_isle(d.sonuc), d.yazi);
        // The checks of pay, count and ranking come after this second call, so a double booking
        // shows: a win paid twice would leave 2000 instead of 1500.
        EXPECT_EQ(sahne->_arena_sonucunu_isle(d.sonuc), "") << "a second call pays nothing";
        EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 1000 + d.teknoloji);
        EXPECT_EQ(sahne->sayilan, std::vector<std::string>{d.sayilan});
        const motor::Dictionary kendi = sahne->arena_siralama_kayitlari.get_dictionary("yerel_oyuncu");
        const motor::Dictionary rakip = sahne->arena_siralama_kayitlari.get_dictionary("bot_7");
        EXPECT_EQ(satir(kendi), d.saldiran);
        EXPECT_EQ(satir(rakip), d.savunan);
        EXPECT_EQ(kendi.get_string("ad"), "SEN");
        EXPECT_EQ(kendi.get_int("tamamlanan_bolum"), 9);
        EXPECT_EQ(rakip.get_string("ad"), "Doruk");
        EXPECT_EQ(rakip.get_int("arena_grubu"), 2);

        // The pay reached the profile file.
        const auto dosya = motor::json::parse_object(motor::fs::read_file(sahne->yerel_oyuncu_kayit_yolu).value_or(""));
        ASSERT_TRUE(dosya);
        EXPECT_EQ(dosya->get_int("oyuncu_teknoloji_puani"), 1000 + d.teknoloji);
    }

    // Without a world nothing is counted there.
    sahne->dunya.reset();
    sahne->sayilan.clear();
    arena_maci_kur(0, RAKIP.duplicate());
    EXPECT_EQ(sahne->_arena_sonucunu_isle("galibiyet"), "+500 Kişisel Teknoloji Puanı | +2 Arena Puanı");
    EXPECT_TRUE(sahne->sayilan.empty());
}

TEST_F(Arena, AResultWithoutADefenderIsReportedAndPaysNothing)
{
    // The first case has no defender; in the second the defender is the player, who does not count
    // as his own opponent.
    for (const motor::Dictionary& uye :
         {motor::Dictionary(), motor::Dictionary{{"profil_id", "yerel_oyuncu"}, {"takim", "savunan"}}}) {
        arena_maci_kur(0, uye);
        sahne->oyuncu_teknoloji_puani = 7;
        EXPECT_EQ(sahne->_arena_sonucunu_isle("galibiyet"), "Arena sonucu işlenemedi: rakip bilgisi eksik.");
        EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 7);
        // A refused result must leave the battle unbooked, or a later valid one would be answered
        // with an empty text.
        EXPECT_FALSE(sahne->arena_sonucu_islendi);
        EXPECT_TRUE(sahne->arena_siralama_kayitlari.empty());
    }
    // A defender without a name is "Rakip"; an unknown result books nothing.
    arena_maci_kur(0, motor::Dictionary{{"profil_id", "b9"}, {"takim", "savunan"}});
    // The same lobby takes "yenilgi" next, which shows that the unknown result did not use up the
    // booking.
    EXPECT_EQ(sahne->_arena_sonucunu_isle("teslim"), "Arena sonucu işlenemedi: rakip bilgisi eksik.");
    EXPECT_NE(sahne->_arena_sonucunu_isle("yenilgi"), "");
    EXPECT_EQ(sahne->arena_siralama_kayitlari.get_dictionary("b9").get_string("ad"), "Rakip");
}

TEST_F(Arena, TheWorldCountsTheResultInItsRecord)
{
    oyun::DenemeDunyasi dunya((dizin_.path() / "dunya.json").string(), (dizin_.path() / "profil.json").string());
    // The second counter is a floating-point number: 1.0 plus one must be written as 2, not 2.0.
    dunya.servis.dunya = motor::Dictionary{{"oyuncu_arena", motor::Dictionary{{"galibiyet", 2}, {"yenilgi", 1.0}}}};
    // The scene's own answer, past this test scene's stand-in.
    sahne->Zarvenik::_dunya_arena_sonucunu_say(&dunya, "yenilgi");
    sahne->Zarvenik::_dunya_arena_sonucunu_say(&dunya, "galibiyet");
    EXPECT_EQ(motor::json::write(dunya.servis.dunya.get("oyuncu_arena")), R"({"galibiyet":3,"yenilgi":2})");
    // A world whose record lost the counter starts a new one.
    dunya.servis.dunya = motor::Dictionary();
    sahne->Zarvenik::_dunya_arena_sonucunu_say(&dunya, "yenilgi");
    EXPECT_EQ(motor::json::write(dunya.servis.dunya.get("oyuncu_arena")), R"({"yenilgi":1})");
}

TEST_F(Arena, TheRankingShowsTheGroupsFirstTenWithItsTieBreaks)
{
    motor::Dictionary kayitlar;
    const auto ekle = [&](const std::string& id, const std::string& ad, int puan, int bolum, int grup) {
        kayitlar.set(id, motor::Dictionary{
                             {"id", id}, {"ad", ad}, {"puan", puan}, {"tamamlanan_bolum", bolum}, {"arena_grubu", grup}});
    };
    // Equal points go to the higher level, then to the smaller id.
    ekle("b_z", "Zeki", 6, 20, 1);
    // Zeki is added before Aslı and Mert, yet must be listed after both, so the order of adding
    // cannot pass for the sorting.
    ekle("b_a", "Aslı", 6, 20, 1);
    ekle("b_m", "Mert", 6, 30, 1);
    // This row is out of date: group 3 and level 0, while the scene stands at group 1 and level
    // 14. It must be updated before the group is picked out, or SEN would be missing from the
    // list.
    ekle("yerel_oyuncu", "SEN", 8, 0, 3);
    // With these nine the group has 13 rows. Alt 8 to Alt 3 fill places 5 to 10, and Alt 2, 1 and
    // 0 fall off the list.
    for (int i = 0; i < 9; ++i)
        ekle("b_" + std::to_string(i), "Alt " + std::to_string(i), 2, i, 1);
    // With 50 points this row would lead the list if other groups were let in.
    ekle("b_baska", "Başka", 50, 50, 2);
    sahne->arena_siralama_kayitlari = kayitlar;
    sahne->arena_kahraman_sayisi = 1;
    sahne->en_yuksek_tamamlanan_bolum = 14;

    sahne->_arena_siralamasini_ac();
    kare();
    ASSERT_EQ(katman()->name(), "ARENA_SIRALAMA");
    const std::vector<std::string> beklenen = {
        "1. SEN · 8 puan · Bölüm 14",    "2. Mert · 6 puan · Bölüm 30",  "3. Aslı · 6 puan · Bölüm 20",
        "4. Zeki · 6 puan · Bölüm 20",   "5. Alt 8 · 2 puan · Bölüm 8",  "6. Alt 7 · 2 puan · Bölüm 7",
        "7. Alt 6 · 2 puan · Bölüm 6",   "8. Alt 5 · 2 puan · Bölüm 5",  "9. Alt 4 · 2 puan · Bölüm 4",
        "10. Alt 3 · 2 puan · Bölüm 3",
    };
    for (std::size_t i = 0; i < beklenen.size(); ++i)
        EXPECT_EQ(motor::label_text(katman(), "SATIR_" + std::to_string(i + 1)), beklenen[i]);
    EXPECT_EQ(motor::find_control(katman(), "SATIR_11"), nullptr);
    EXPECT_EQ(motor::label_text(katman(), "Label"), "ARENA 2 SIRALAMASI");
    // The player's own row was brought up to date.
    const motor::Dictionary kendi = sahne->arena_siralama_kayitlari.get_dictionary("yerel_oyuncu");
    EXPECT_EQ(kendi.get_int("arena_grubu"), 1);
    EXPECT_EQ(kendi.get_int("tamamlanan_bolum"), 14);

    ASSERT_TRUE(bas(*sahne, "GERI"));
    EXPECT_EQ(katman()->name(), "ARENA_KATMANI");

    // A group without results (the player's own row aside) is empty.
    sahne->arena_siralama_kayitlari.erase("yerel_oyuncu");
    // Once the player's row is erased, the rows added above lie in groups 1 and 2, so group 3 has
    // none.
    sahne->arena_kahraman_sayisi = 3;
    sahne->_arena_siralamasini_ac();
    kare();
    EXPECT_TRUE(yazi_var("Henüz arena sonucu yok."));
    EXPECT_EQ(motor::find_control(katman(), "SATIR_1"), nullptr);
}

} // namespace
} // namespace modlar_test

namespace modlar_test {
namespace {

TEST_F(Arena, ADrawnArenaBattlePaysTheAttackerOnceAndLeadsBackToTheArena)
{
    sahne->dunya = std::make_unique<motor::Node>("DenemeDunyasi");
    sahne->arena_kahraman_sayisi = 1;
    sahne->arena_adaylari = motor::Array{motor::Dictionary{
        {"bot_id", "b1"}, {"ad", "Ayla"}, {"irk", "elf"}, {"acik_askerler", motor::Array{"mizrakli_elf"}}}};
    sahne->oyuncu_teknoloji_puani = 0;
    sahne->_arena_ekrani_ac();
    kare();
    // The presses follow the lobby's order: open it, invite the opponent, have the invitation
    // accepted, start. Each is asserted, because a failed step would leave the later checks
    // without a battle.
    ASSERT_TRUE(bas(*sahne, "ARENA_2"));
    ASSERT_TRUE(bas(*sahne, "DAVET_ET"));
    ASSERT_TRUE(bas(*sahne, "KABUL_ETTIR"));
    ASSERT_TRUE(bas(*sahne, "SAVASI_BASLAT"));
    ASSERT_TRUE(sahne->test_savasi_aktif);
    EXPECT_EQ(std::count(sahne->cagrilar.begin(), sahne->cagrilar.end(), "hak:arena"), 1);

    sahne->_savasi_berabere_bitir();
    const std::string baslik = sahne->sonuc_label->text();
    EXPECT_NE(baslik.find("Savunan kazandı: +2 puan / +500 teknoloji. Saldıran: +0 puan / +250 teknoloji."),
              std::string::npos)
        << baslik;
    // From 0 the attacker gets the 250 of a draw, while the defending bot takes the 2 points under
    // its bot_id, checked below.
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 250);
    EXPECT_EQ(sahne->sayilan, std::vector<std::string>{"yenilgi"});
    EXPECT_EQ(sahne->arena_siralama_kayitlari.get_dictionary("b1").get_int("puan"), 2);

    ASSERT_TRUE(motor::press_button(sahne->sonuc_devam_butonu.get()));
    kare();
    EXPECT_EQ(katman()->name(), "ARENA_KATMANI");
    EXPECT_FALSE(sahne->test_savasi_aktif);
    EXPECT_FALSE(sahne->arena_antrenmani_aktif);
    // Checked again after leaving the result screen, since a second booking on the way back would
    // give 500.
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 250) << "the result was paid once";
}

} // namespace
} // namespace modlar_test
