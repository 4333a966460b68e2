// Battle scene fields: defaults of a bare object, reading and writing by name, and the main scene's nodes.
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/rng.hpp"
#include "motor/scene_tree.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace oyun {
namespace {

using motor::Array;
using motor::Dictionary;
using motor::Variant;

// Expected defaults, with their kinds (an int field must read as Int, a real one as Float).
struct Varsayilan
{
    // The name is passed to alan_al and also printed when a check fails, so a broken row
    // identifies itself.
    const char* ad;
    Variant deger;
};

const std::vector<Varsayilan>& varsayilanlar()
{
    // Built once on first use and handed out by reference. The literal's kind matters: 0 expects
    // an Int and 0.0 a Float, so changing one for the other changes the test.
    static const std::vector<Varsayilan> liste = {
        {"intro_aktif", true},
        {"efekt_oynatici_indeksi", 0},
        {"aktif_devriye_seviyesi", 1},
        {"aktif_savas_slot_sayisi", 2},
        {"aktif_tur_baslangic_ms", -1},
        {"ork_kale_cani", 50},
        {"osmanli_portal_cani", 50},
        {"nekromansir_olum_sayaclari", Dictionary{{"kale", 0}, {"portal", 0}}},
        {"aktif_boss_turu", "kizilkan_azap"},
        {"max_enerji", 10},
        {"mevcut_enerji", 10},
        {"tur_basina_enerji_artisi", 2},
        {"temel_baslangic_enerjisi", 5},
        {"savas_temel_max_enerji_kullanim_limiti", 25},
        {"savas_max_enerji_kullanim_limiti", 25},
        {"tur_hatirlatma_suresi", 0.0},
        {"yerel_oyuncu_slotu", 1},
        {"secili_asker_turu", "ork_milisi"},
        {"surukleme_adayi_asker_turu", ""},
        {"profil_secili_dil", "Türkçe"},
        {"en_yuksek_acik_bolum", 1},
        {"en_yuksek_tamamlanan_bolum", 0},
        {"oyuncu_teknoloji_puani", 0},
        {"bekleyen_harita_kale_savasi", Dictionary{}},
        {"oyuncu_teknolojileri", Dictionary{{"can", 0},
                                            {"hasar", 0},
                                            {"zirh", 0},
                                            {"devriye_odul", 0},
                                            {"baslangic_enerjisi", 0},
                                            {"tur_basi_enerji", 0}}},
        {"bolum_no", 1},
        {"aktif_harita_boss_zorlugu", 1},
        {"aktif_kale_baskini_seviyesi", 1},
        {"kale_baskini_dalga_turlari", Array{1, 3, 5, 7, 9, 11, 13, 15}},
        {"toplam_bot_dalga_turu", 15},
        {"aktif_dalga_turlari", Array{}},
        {"kale_duello_modu", false},
        {"kale_duello_hizli", false},
        {"kale_duello_bos_sure", 0.0},
        {"kale_duello_tur", 0},
        {"aktif_mesaj_kanali", "genel"},
        {"yerel_profil_yuklendi", false},
    };
    return liste;
}

TEST(ZarvenikAlanlari, ABareObjectHasEveryDefaultAndTouchesNothing)
{
    // Both generators are recorded before the scene is built. A constructor that drew even one
    // number would move the state and so change every later roll.
    const motor::Rng::State oyun_kaynagi = motor::game_rng().get_state();
    const motor::Rng::State sunum_kaynagi = motor::presentation_rng().get_state();
    Zarvenik sahne;
    EXPECT_EQ(motor::game_rng().get_state(), oyun_kaynagi);
    EXPECT_EQ(motor::presentation_rng().get_state(), sunum_kaynagi);
    EXPECT_FALSE(sahne.is_inside_tree());
    EXPECT_EQ(sahne.child_count(), 0);
    // Each handle tests false while it points to nothing, so one EXPECT_FALSE over the joined
    // handles requires all of them to be empty.
    EXPECT_FALSE(sahne.savas_muzigi_oynaticisi || sahne.bekleme_muzigi_oynaticisi);
    EXPECT_TRUE(sahne.efekt_oynaticilari.empty());
    EXPECT_TRUE(sahne.askerler.empty());
    EXPECT_FALSE(sahne.tur_butonu || sahne.savas_alani || sahne.en_arka_plan || sahne.bolum_secim_katmani);
    // The size is there before the scene enters a tree, so code that lays things out on the 1600
    // by 900 canvas can use it at once.
    EXPECT_EQ(sahne.size(), motor::Vec2(1600.0, 900.0));
    // The duel's generator starts in the state of a default-built one, so it is not seeded by the
    // constructor.
    EXPECT_EQ(sahne.kale_duello_rng.get_state(), motor::Rng().get_state());

    for (const Varsayilan& v : varsayilanlar()) {
        const Variant okunan = sahne.alan_al(v.ad);
        // The kind is checked apart from the value, so an Int field that became a Float is
        // reported even where the two numbers are equal.
        EXPECT_EQ(okunan.type(), v.deger.type()) << v.ad;
        EXPECT_EQ(okunan, v.deger) << v.ad;
    }
    // These two records are checked by shape instead of in the table: ten clan technologies at
    // level 0, and four message channels with one line each.
    const Dictionary klan = sahne.alan_al("klan_teknolojileri").as_dictionary();
    EXPECT_EQ(klan.size(), 10u);
    for (const auto& [anahtar, seviye] : klan)
        EXPECT_EQ(seviye, Variant(0)) << anahtar.as_string();
    const Dictionary mesajlar = sahne.alan_al("yerel_mesaj_gecmisi").as_dictionary();
    // Arrays compare element by element, so this fixes the order of the channels as well as their
    // names.
    EXPECT_EQ(mesajlar.keys(), (Array{"genel", "irk", "klan", "kisisel"}));
    for (const auto& [kanal, satirlar] : mesajlar) {
        ASSERT_EQ(satirlar.as_array().size(), 1u) << kanal.as_string();
        // With a start position of 0, rfind can match only at the beginning, so this is a prefix
        // test. The rest of the line is left open.
        EXPECT_EQ(satirlar.as_array()[0].as_string().rfind("Sistem: ", 0), 0u);
    }
    // Only the file name is fixed, since the folder in front of it may differ from one machine to
    // another.
    EXPECT_NE(sahne.yerel_oyuncu_kayit_yolu.find("oyuncu_profili.json"), std::string::npos);

    // Reading every field by name needs no module.
    for (const IsimliAlan& alan : Zarvenik::isimli_alanlar())
        EXPECT_FALSE(sahne.alan_al(alan.ad).is_null());
    // Counted after all the reads above, so a field whose reading created a module would show
    // here.
    EXPECT_EQ(sahne.duzen_modulu_sayisi(), 0u);
}

TEST(ZarvenikAlanlari, EveryNewSceneGetsContainersOfItsOwn)
{
    Zarvenik ilk;
    // The first scene is changed before the second is built. If the defaults came from one shared
    // container, these edits would turn up in the second scene.
    ilk.asker_gelisimleri.set("ork_milisi", Dictionary{{"yildiz", 2}});
    ilk.oyuncu_teknolojileri.set("can", 7);
    ilk.kale_baskini_dalga_turlari.push_back(17);
    Zarvenik ikinci;
    EXPECT_TRUE(ikinci.asker_gelisimleri.empty());
    EXPECT_EQ(ikinci.oyuncu_teknolojileri.get_int("can"), 0);
    // The first scene's list now has nine entries, and the second must still have the default
    // eight.
    EXPECT_EQ(ikinci.kale_baskini_dalga_turlari.size(), 8u);
}

TEST(ZarvenikAlanlari, TheProfileListHoldsExactlyTheProfileHeldFields)
{
    // The comparison is of whole vectors, so order counts too. A new profile field has to be added
    // here at the same place as in the scene's own list.
    const std::vector<std::string> beklenen = {"aktif_oyuncu_irki",
                                               "profil_avatar_askeri",
                                               "profil_secili_dil",
                                               "en_yuksek_acik_bolum",
                                               "en_yuksek_tamamlanan_bolum",
                                               "en_yuksek_kazanilan_devriye",
                                               "asi_komutan_ilerlemeleri",
                                               "oyuncu_teknoloji_puani",
                                               "klan_bagis_puani",
                                               "gunluk_hak_tarihi",
                                               "gunluk_boss_zafer_sayisi",
                                               "gunluk_devriye_zafer_sayisi",
                                               "gunluk_hikaye_tekrar_odul_sayisi",
                                               "gunluk_asi_deneme_sayisi",
                                               "kizilkan_ilk_zaferler",
                                               "arena_siralama_kayitlari",
                                               "hikaye_ilk_odulu_alinan_bolumler",
                                               "ortak_asker_parcasi",
                                               "ortak_komutan_parcasi",
                                               "asker_gelisimleri",
                                               "odulu_alinan_kale_savaslari",
                                               "harita_kale_sahiplikleri",
                                               "giris_odulu_son_giris_tarihi",
                                               "giris_odulu_gun_sayisi",
                                               "giris_odulu_alinan_gunler",
                                               "giris_odulu_secilen_komutan",
                                               "temel_egitim_goruldu",
                                               "ilk_savas_ipucu_goruldu",
                                               "bekleyen_harita_kale_savasi",
                                               "oyuncu_teknolojileri",
                                               "klan_teknolojileri"};
    std::vector<std::string> bulunan;
    for (const IsimliAlan& alan : Zarvenik::profil_alanlari()) {
        bulunan.emplace_back(alan.ad);
        EXPECT_EQ(alan.grup, AlanGrubu::Profil);
        // Only the pending map-castle battle is stored under another key.
        const std::string anahtar =
            alan.ad == "bekleyen_harita_kale_savasi" ? "bekleyen_kale_savasi" : std::string(alan.ad);
        // The key is what the saved profile uses for the field, so a change to it would leave
        // values already stored under the old key unread.
        EXPECT_EQ(alan.dosya_anahtari, anahtar);
    }
    EXPECT_EQ(bulunan, beklenen);

    // The set holds views, not copies, so it relies on the names in the field table staying in
    // place during the loop.
    std::set<std::string_view> adlar;
    std::size_t profil = 0;
    for (const IsimliAlan& alan : Zarvenik::isimli_alanlar()) {
        // insert reports false in second when the name is already there, which is how a duplicate
        // is caught.
        EXPECT_TRUE(adlar.insert(alan.ad).second) << alan.ad;
        // Addresses are compared, so the lookup must return the table's own entry and not merely
        // an equal one.
        EXPECT_EQ(Zarvenik::isimli_alan_bul(alan.ad), &alan);
        if (alan.grup == AlanGrubu::Profil)
            ++profil;
    }
    // The full list is counted separately, so a field marked Profil there but absent from the
    // profile list makes the totals differ.
    EXPECT_EQ(profil, beklenen.size());
}

TEST(ZarvenikAlanlari, WritingByNameGivesTheValueTheFieldsType)
{
    Zarvenik sahne;
    motor::ConsoleCapture konsol;

    // A real number is cut, not rounded: 7.9 gives 7, where rounding would give 8.
    EXPECT_TRUE(sahne.alan_yaz("en_yuksek_acik_bolum", 7.9));
    EXPECT_EQ(sahne.en_yuksek_acik_bolum, 7);
    EXPECT_TRUE(sahne.alan_al("en_yuksek_acik_bolum").is_int());
    // 5000000000 does not fit in 32 bits, so a narrower field or a conversion through int would
    // lose it.
    EXPECT_TRUE(sahne.alan_yaz("oyuncu_teknoloji_puani", std::int64_t{5'000'000'000}));
    EXPECT_EQ(sahne.oyuncu_teknoloji_puani, 5'000'000'000);
    EXPECT_TRUE(sahne.alan_yaz("aktif_oyuncu_irki", "elf"));
    EXPECT_EQ(sahne.aktif_oyuncu_irki, "elf");
    EXPECT_TRUE(sahne.alan_yaz("temel_egitim_goruldu", true));
    EXPECT_TRUE(sahne.temel_egitim_goruldu);

    // Values of another kind are refused and change nothing.
    struct Ret
    {
        const char* ad;
        Variant deger;
    };
    // The rows cover a number for a text, a number for a flag, a text for a number, null, a text
    // for a list or record, a list for a record, a real beyond the integer range, an unknown name
    // and a field of another group.
    const std::vector<Ret> reddedilenler = {
        {"profil_secili_dil", 5},
        {"temel_egitim_goruldu", 1},
        {"en_yuksek_acik_bolum", "9"},
        {"en_yuksek_acik_bolum", Variant()},
        {"kizilkan_ilk_zaferler", "x"},
        {"asker_gelisimleri", Array{}},
        {"giris_odulu_gun_sayisi", 1e300},
        {"bilinmeyen_alan", 1},
        {"oyun_bitti", true}, // a battle field, not profile-held
    };
    for (const Ret& r : reddedilenler) {
        // An unknown name reads as null both before and after, so the same comparison serves that
        // row too.
        const Variant once = sahne.alan_al(r.ad);
        EXPECT_FALSE(sahne.alan_yaz(r.ad, r.deger)) << r.ad;
        EXPECT_EQ(sahne.alan_al(r.ad), once) << r.ad;
    }
    EXPECT_EQ(sahne.profil_secili_dil, "Türkçe");
    // This is still the 7 from the first write above, after both the text and the null were
    // refused.
    EXPECT_EQ(sahne.en_yuksek_acik_bolum, 7);
    EXPECT_TRUE(konsol.contains("bilinmeyen_alan"));
    EXPECT_TRUE(sahne.alan_al("bilinmeyen_alan").is_null());

    // Lists and records: whole reals become ints at any depth, and the field keeps its own copy.
    Dictionary gelen{{"ork_milisi", Dictionary{{"parca", 3.0}, {"ruh", 1.5}, {"yildiz", 2}}}};
    // The inner record holds 3.0, 1.5 and 2. After the write, parca is the Int 3, ruh stays the
    // Float 1.5 and yildiz is unchanged.
    ASSERT_TRUE(sahne.alan_yaz("asker_gelisimleri", gelen));
    const Dictionary kayit = sahne.asker_gelisimleri.get_dictionary("ork_milisi");
    EXPECT_TRUE(kayit.get("parca").is_int());
    EXPECT_EQ(kayit.get_int("parca"), 3);
    EXPECT_TRUE(kayit.get("ruh").is_float());
    // The nested record is changed in the caller's dictionary after the write. The field still
    // reads 2, so the copy goes down to the inner records and not just the outer one.
    gelen.get_dictionary("ork_milisi").set("yildiz", 3);
    EXPECT_EQ(sahne.asker_gelisimleri.get_dictionary("ork_milisi").get_int("yildiz"), 2);
    // Lists go through the same conversion: 1.0 is stored as the Int 1.
    ASSERT_TRUE(sahne.alan_yaz("hikaye_ilk_odulu_alinan_bolumler", Array{1.0, 2.0}));
    EXPECT_TRUE(sahne.hikaye_ilk_odulu_alinan_bolumler[0].is_int());

    // Reading shares a record, as records are shared across classes.
    sahne.alan_al("oyuncu_teknolojileri").as_dictionary().set("can", 4);
    // The 4 was set through the dictionary that reading returned, not through alan_yaz, so such a
    // change skips the writer's group and type checks. Writing copies a record, but reading does
    // not.
    EXPECT_EQ(sahne.oyuncu_teknolojileri.get_int("can"), 4);
}

TEST(ZarvenikAlanlari, EachGroupIsWrittenOnlyByItsOwnWriter)
{
    // Name, its group (nullopt: unknown), and whether the battle and the profile writers take it.
    struct Satir
    {
        const char* ad;
        std::optional<AlanGrubu> grup;
        Variant deger;
    };
    // The values suit their fields, so what decides each row is the group and not the type. A
    // field moved to another group must be changed here as well.
    const std::vector<Satir> tablo = {
        {"oyun_bitti", AlanGrubu::Savas, true},
        {"mevcut_enerji", AlanGrubu::Savas, 7.0},
        {"bolum_no", AlanGrubu::Savas, 12},
        {"bot_dalga_kuyrugu", AlanGrubu::Savas, Array{}},
        {"aktif_test_lobisi", AlanGrubu::Savas, Dictionary{{"id", "l1"}}},
        {"savas_raporu", AlanGrubu::Savas, Dictionary{}},
        {"aktif_oyuncu_irki", AlanGrubu::Profil, "iblis"},
        {"bekleyen_harita_kale_savasi", AlanGrubu::Profil, Dictionary{}},
        {"kale_duello_hizli", AlanGrubu::Yerel, true},
        {"kale_duello_modu", AlanGrubu::Yerel, true},
        {"kale_duello_bos_sure", AlanGrubu::Yerel, 3.0},
        {"kale_duello_mac", AlanGrubu::Yerel, Dictionary{}},
        {"yerel_oyuncu_kayit_yolu", AlanGrubu::Yerel, "/tmp/x.json"},
        {"tur_isleniyor", AlanGrubu::Yerel, true},
        {"bekleyen_pve_tur_sayisi", AlanGrubu::Yerel, 3},
        {"aktif_tur_baslangic_ms", AlanGrubu::Yerel, 5},
        {"slota_secilecek_asker", AlanGrubu::Yerel, Dictionary{}},
        {"secili_asker_turu", AlanGrubu::Yerel, "azap"},
        {"intro_aktif", AlanGrubu::Yerel, false},
        {"yerel_mesaj_gecmisi", AlanGrubu::Yerel, Dictionary{}},
        {"askerler", AlanGrubu::Yerel, Array{}},
        {"duzen_modul_onbellegi", AlanGrubu::Yerel, Dictionary{}},
        {"bolum_secim_katmani", AlanGrubu::Yerel, Variant()},
        {"bilinmeyen_alan", std::nullopt, 1},
    };
    for (const Satir& s : tablo) {
        // Each row gets a new scene, so a value written by one row cannot affect the next.
        Zarvenik sahne;
        // The capture is new for each row too, so a name found in it comes from this row's own
        // refusals.
        motor::ConsoleCapture konsol;
        // An empty optional equals no group, so for the unknown name this line and the two writer
        // checks below all expect false.
        EXPECT_EQ(sahne._yerel_alan_mi(s.ad), s.grup == AlanGrubu::Yerel) << s.ad;
        const Variant once = sahne.alan_al(s.ad);
        // Three writers are tried in turn. For oyun_bitti the battle writer accepts and the other
        // two refuse; for a local or unknown field all three refuse.
        EXPECT_EQ(sahne.savas_alani_yaz(s.ad, s.deger), s.grup == AlanGrubu::Savas) << s.ad;
        EXPECT_EQ(sahne.alan_yaz(s.ad, s.deger), s.grup == AlanGrubu::Profil) << s.ad;
        // Naming the local group directly does not help either: gruba_yaz refuses it even for
        // fields that belong to it. This also guarantees at least one refusal in every row for the
        // console check.
        EXPECT_FALSE(sahne.gruba_yaz(AlanGrubu::Yerel, s.ad, s.deger)) << s.ad;
        // Battle and profile fields may have been changed by their own writer just above, so only
        // the remaining rows must keep the old value.
        if (s.grup == AlanGrubu::Yerel || !s.grup) {
            EXPECT_EQ(sahne.alan_al(s.ad), once) << s.ad;
        }
        // Every refusal names the field on the console.
        EXPECT_TRUE(konsol.contains(s.ad)) << s.ad;
    }
    Zarvenik sahne;
    ASSERT_TRUE(sahne.savas_alani_yaz("mevcut_enerji", 7.0));
    // The battle writer converts as the profile writer does: the real 7.0 ends up as the whole
    // number 7.
    EXPECT_EQ(sahne.mevcut_enerji, 7);
}

TEST(ZarvenikDugumleri, TheMainScenesNodesAreFoundWhenTheSceneEntersTheTree)
{
    motor::SceneTree agac;
    // The tree takes ownership and gives back a plain pointer, usable only while agac lives. The
    // cast is unchecked, so it relies on the factory building a Zarvenik.
    auto* sahne = static_cast<Zarvenik*>(agac.set_current_scene(zarvenik_sahnesi_olustur()));
    ASSERT_TRUE(sahne->is_inside_tree());
    // ASSERT stops the test here, because the lines below go through these handles and would
    // dereference an empty one.
    ASSERT_TRUE(sahne->en_arka_plan && sahne->tur_butonu && sahne->ust_slot_butonu &&
                sahne->alt_slot_butonu && sahne->savas_alani);
    EXPECT_EQ(sahne->tur_butonu->name(), "TUR_BUTONU");
    EXPECT_EQ(sahne->savas_alani->name(), "SAVAŞ ALANI");
    EXPECT_EQ(sahne->en_arka_plan->index(), 0); // backmost: the background goes in as its first child

    motor::Control* alan = sahne->savas_alani.get();
    ASSERT_NE(alan->find_child_as<motor::Control>("KALE", false), nullptr);
    ASSERT_NE(alan->find_child_as<motor::Control>("PORTAL", false), nullptr);
    // The whole rectangle must lie on the 1600 by 900 canvas. Touching an edge is allowed.
    const auto tuvalde = [](motor::Rect2 r) {
        return r.position.x >= 0.0 && r.position.y >= 0.0 && r.end().x <= 1600.0 && r.end().y <= 900.0;
    };
    const motor::Rect2 kale = alan->find_child_as<motor::Control>("KALE", false)->global_rect();
    const motor::Rect2 portal = alan->find_child_as<motor::Control>("PORTAL", false)->global_rect();
    // Starts below any position on the canvas, so the first cell passes the left-to-right check.
    double onceki_x = -1.0;
    for (int serit = 1; serit <= 2; ++serit) {
        for (int konum = 1; konum <= SLOT_KONUM_SAYISI; ++konum) {
            // Lane and place both count from 1, giving names such as SLOT1-1 and SLOT2-1. The
            // cells are found by these names, so renaming a node breaks the lookup.
            const std::string ad = "SLOT" + std::to_string(serit) + "-" + std::to_string(konum);
            auto* hucre = alan->find_child_as<motor::Control>(ad, false);
            ASSERT_NE(hucre, nullptr) << ad;
            const motor::Rect2 r = hucre->global_rect();
            EXPECT_TRUE(tuvalde(r)) << ad;
            EXPECT_FALSE(r.intersects(kale) || r.intersects(portal)) << ad;
            // onceki_x is not reset between lanes, so the comparison is kept to lane 1.
            if (serit == 1) {
                EXPECT_GT(r.position.x, onceki_x) << ad; // cells run left to right
                onceki_x = r.position.x;
            }
            auto* numara = hucre->find_child_as<motor::Label>("NUMARA", false);
            ASSERT_NE(numara, nullptr) << ad;
            // The label shows the place within the lane, so both lanes carry the same numbers.
            EXPECT_EQ(numara->text(), std::to_string(konum));
        }
    }
    // The lanes end at two, so a third one added to the scene would fail here.
    EXPECT_EQ(alan->find_child("SLOT3-1"), nullptr);
    for (motor::Button* b :
         {sahne->tur_butonu.get(), sahne->ust_slot_butonu.get(), sahne->alt_slot_butonu.get()})
        EXPECT_TRUE(tuvalde(b->global_rect())) << b->name();
}

// Records what the start-up sees, as the world's hidden duel runner relies on it.
class BaslangiciIzlenenSahne : public Zarvenik
{
public:
    // The three fields are written only by the start-up hook, so their first values also mean that
    // it has not run yet.
    int baslangic_sayisi = 0;
    bool duello_bayraklari = false;
    bool tur_butonu_vardi = false;

protected:
    // The base version is not called, so the scene's real start-up work does not run in this test.
    void _baslangic() override
    {
        ++baslangic_sayisi;
        // The flags are copied at the moment of the call. Reading them after entry would not show
        // whether they were already set when the start-up ran.
        duello_bayraklari = kale_duello_modu && kale_duello_hizli;
        tur_butonu_vardi = static_cast<bool>(tur_butonu);
    }
};

TEST(ZarvenikDugumleri, TheStartUpRunsOnceAfterTheLookupWithTheFlagsSetBeforeEntering)
{
    motor::SceneTree agac;
    auto sahne = std::make_unique<BaslangiciIzlenenSahne>();
    // The nodes have to be in place before the scene enters the tree, because that is when they
    // are looked up.
    ana_sahne_dugumlerini_kur(*sahne);
    sahne->kale_duello_modu = true;
    sahne->kale_duello_hizli = true;
    sahne->hide();
    auto* dunya = agac.add_root_child(std::make_unique<motor::Node>("DenemeDunyasi"));
    // The parent is already in the tree, so add_child makes the scene enter at once and the flags
    // must be set before it. Ownership moves to the parent and leaves sahne empty, hence the
    // returned pointer.
    auto* gizli = static_cast<BaslangiciIzlenenSahne*>(dunya->add_child(std::move(sahne)));
    // No frame has been processed yet, so the start-up belongs to entering the tree and not to the
    // first frame.
    EXPECT_EQ(gizli->baslangic_sayisi, 1);
    EXPECT_TRUE(gizli->duello_bayraklari);
    EXPECT_TRUE(gizli->tur_butonu_vardi);
    // One frame is run to show that processing does not trigger the start-up a second time.
    agac.process_frame(0.016);
    EXPECT_EQ(gizli->baslangic_sayisi, 1);
}

TEST(ZarvenikDugumleri, ASceneWithoutThoseNodesStillEntersTheTree)
{
    motor::SceneTree agac;
    // ana_sahne_dugumlerini_kur is not called here, so the lookup finds nothing. It must leave the
    // handles empty and let the entry finish.
    auto* sahne = static_cast<Zarvenik*>(agac.set_current_scene(std::make_unique<Zarvenik>()));
    EXPECT_TRUE(sahne->is_inside_tree());
    // Code that uses these handles therefore has to allow for them being empty even when the scene
    // is inside the tree.
    EXPECT_FALSE(sahne->tur_butonu || sahne->savas_alani);
}

} // namespace
} // namespace oyun
