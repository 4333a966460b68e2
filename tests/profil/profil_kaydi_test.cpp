// The profile store on a battle scene: load with recovery, safe saves, the error dialog and a bound world.
#include "sistem/ProfilKaydi.hpp"

#include "motor/clock.hpp"
#include "motor/console.hpp"
#include "motor/dialogs.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/test_temp_dir.hpp"
#include "sahne/zarvenik.hpp"
#include "sistem/ProfilAlanlari.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = motor::fs;
using oyun::ProfilKaydi;

// A battle scene whose neighbouring rules are stand-ins the test controls, with an optional local world.
class SinamaSahnesi : public oyun::Zarvenik
{
public:
    // Daily rules: what the next renewal and login count report.
    bool yeni_gun = false;
    // A one-shot flag like yeni_gun: the override clears it as it reports true, so one login is
    // counted once.
    bool yeni_giris = false;
    // The counters go up at the start of each override, so calls that then report no change, and
    // saves that then fail, are counted as well.
    int yenileme_sayisi = 0;
    int giris_sayisi = 0;
    int kayit_sayisi = 0;
    int yayin_sayisi = 0;
    motor::Variant hazirlanan_gelisimler; // what the army rules were handed

    // The local world: bound or not, its castle owners, clan technologies and campaign rewards.
    bool dunya_bagli = false;
    // Stands for the world only by its address: the scene sees it while dunya_bagli is set and
    // gets null otherwise.
    motor::Node dunya{"DenemeDunyasi"};
    // The bound-world test stores another owner for k01 in its profile, so the result shows whose
    // view won.
    motor::Dictionary dunya_sahiplikleri{
        {"k01", motor::Dictionary{{"sahip", "elf"}, {"bonus_bitis_unix", 0}}}};
    motor::Dictionary dunya_klan_teknolojileri{{"casusluk", 4}};
    // Reward key to amount. The key is what gets remembered as paid, so it has to stay the same
    // from one save to the next.
    motor::Dictionary dunya_odulleri{{"sefer_7_k01", 300}};
    int json_yaz_sayisi = 0;

    // Reports true once, then false until the flag is set again. That matters because a load which
    // finds a new day saves at once, and the save asks for the renewal a second time; the counters
    // must not count as renewed twice.
    bool _gunluk_haklari_gerekirse_yenile() override
    {
        ++yenileme_sayisi;
        if (!yeni_gun)
            return false;
        yeni_gun = false;
        gunluk_hak_tarihi = "2026-01-02";
        gunluk_boss_zafer_sayisi = gunluk_devriye_zafer_sayisi = 0;
        gunluk_hikaye_tekrar_odul_sayisi = gunluk_asi_deneme_sayisi = 0;
        return true;
    }
    // Only the load is expected to ask this. A save renews the daily rights but does not count a
    // login.
    bool _giris_odulu_bugunku_girisi_kaydet() override
    {
        ++giris_sayisi;
        if (!yeni_giris)
            return false;
        yeni_giris = false;
        ++giris_odulu_gun_sayisi;
        return true;
    }
    // Keeps the handed records for the checks and gives the scene a deep duplicate, so later
    // changes to the scene's army records do not reach the kept ones.
    void _asker_gelisimlerini_hazirla(const motor::Dictionary& kayitli) override
    {
        hazirlanan_gelisimler = kayitli;
        asker_gelisimleri = kayitli.duplicate(true);
    }
    // Counts the attempt and then runs the real save. The load's own saves arrive here through the
    // virtual call, which lets the tests tell a load that saved from one that did not.
    bool _yerel_oyuncu_profilini_kaydet() override
    {
        ++kayit_sayisi;
        return Zarvenik::_yerel_oyuncu_profilini_kaydet();
    }

    motor::Node* _deneme_dunyasi_al() override { return dunya_bagli ? &dunya : nullptr; }
    // Only counted, so the tests can check that a publish follows a successful save and none
    // follows a failed one.
    void _deneme_oyuncusunu_yayinla() override { ++yayin_sayisi; }
    // As the world node does it: the paid rewards are remembered in the document itself.
    motor::Dictionary _harita_profilini_esitle(const motor::Dictionary& belge) override
    {
        motor::Dictionary d = belge;
        d.set("harita_kale_sahiplikleri", dunya_sahiplikleri.duplicate(true));
        // Duplicated before the merge, so the technologies inside the incoming document are not
        // changed through the copy.
        motor::Dictionary klan = d.get_dictionary("klan_teknolojileri").duplicate(true);
        klan.merge(dunya_klan_teknolojileri, true);
        d.set("klan_teknolojileri", klan);
        motor::Array odenen = d.get_array("deneme_kale_odulleri").duplicate();
        // Idempotent through the paid list: a reward whose key is already in the document is
        // skipped. Starting at 100, sefer_7_k01 makes 400, and running again on the result leaves
        // 400.
        for (const auto& [anahtar, miktar] : dunya_odulleri) {
            if (odenen.has(anahtar))
                continue;
            d.set("klan_bagis_puani", d.get_int("klan_bagis_puani") + miktar.as_int());
            odenen.push_back(anahtar);
        }
        // The paid keys travel in the same document as the points, so a save that fails loses both
        // together and a later one can credit them again.
        d.set("deneme_kale_odulleri", odenen);
        return d;
    }
    // Counts the world's own writes, which the bound-world load has to make before it reads the
    // profile.
    bool _deneme_dunyasi_json_yaz(const std::string& yol, const motor::Dictionary& belge) override
    {
        ++json_yaz_sayisi;
        return fs::write_atomic(yol, motor::json::write(belge));
    }

    // The cast is unchecked, so KIMLIK must be the key under which the ProfilKaydi module is
    // registered.
    ProfilKaydi& kayit() { return *static_cast<ProfilKaydi*>(_duzen_modulu_al(ProfilKaydi::KIMLIK)); }
    // Looks at direct children only. The pointers belong to the scene and go stale once a box is
    // discarded, so the tests call this again each time instead of keeping the list.
    std::vector<motor::AcceptDialog*> diyaloglar() const
    {
        std::vector<motor::AcceptDialog*> bulunan;
        for (const auto& c : children()) {
            if (auto* d = dynamic_cast<motor::AcceptDialog*>(c.get()))
                bulunan.push_back(d);
        }
        return bulunan;
    }
};

// Each test gets its own data folder and a clock that moves only when told to, which makes the
// time suffixes in file names predictable.
class ProfilKaydiTest : public ::testing::Test
{
protected:
    // Must come before a scene is created, because the scene takes its default profile path from
    // the data directory during construction.
    void SetUp() override
    {
        motor::set_user_data_dir(dizin.path().string());
        motor::set_clock(&saat);
    }
    // The global clock points at a member of this fixture, so it has to be released before the
    // member is destroyed. Write failures left armed by a test that stopped early are cleared too.
    void TearDown() override
    {
        fs::testing::fail_writes(0);
        motor::set_clock(nullptr);
        motor::set_user_data_dir({});
    }

    // A new scene on the same folder plays the part of a new program start: memory is fresh and
    // only the files carry over.
    std::unique_ptr<SinamaSahnesi> sahne()
    {
        auto s = std::make_unique<SinamaSahnesi>();
        EXPECT_EQ(s->yerel_oyuncu_kayit_yolu, p) << "the default path is in the per-user data directory";
        return s;
    }
    void yaz(const std::string& yol, const std::string& icerik)
    {
        ASSERT_TRUE(fs::write_atomic(yol, icerik));
    }
    // Missing and unparsable files are recorded as failures, and an empty dictionary is returned
    // so that the caller's checks still run.
    motor::Dictionary dosya(const std::string& yol)
    {
        std::optional<std::string> icerik = fs::read_file(yol);
        EXPECT_TRUE(icerik.has_value()) << yol;
        std::optional<motor::Dictionary> d = motor::json::parse_object(icerik.value_or(""));
        EXPECT_TRUE(d.has_value()) << yol;
        return d.value_or(motor::Dictionary());
    }
    // Returned as a set, so tests can compare the whole folder content regardless of listing
    // order; an unexpected temporary or copy shows up as an extra name.
    std::set<std::string> dosyalar() const
    {
        std::vector<std::string> v = fs::list_dir(dizin.path());
        return {v.begin(), v.end()};
    }

    motor_test::TempDir dizin;
    // The fraction is deliberate material for the suffixes: copies are named with 1767300000, so
    // the time is cut to whole seconds and not rounded up to 1767300001.
    motor::ManualClock saat{0, 1767300000.75};
    // Built from dizin and therefore declared after it, since members are initialised in
    // declaration order.
    std::string p = dizin / "oyuncu_profili.json";
};

// The counterpart of dosya() for literal text: a bad literal fails the test and yields an empty
// dictionary.
motor::Dictionary nesne(std::string_view metin)
{
    std::optional<motor::Dictionary> d = motor::json::parse_object(metin);
    EXPECT_TRUE(d.has_value()) << metin;
    return d ? *d : motor::Dictionary();
}

// Cut off after a complete race entry, so a reader that kept what it had parsed up to the break
// would show "elf" in the fields.
const std::string BOZUK = "{\"aktif_oyuncu_irki\": \"elf\", ";

// The key table and the scene's field list are kept separately, and this test ties them together.
// A key added to one but not the other, or a different order, fails here.
TEST_F(ProfilKaydiTest, AnahtarTablosuSahneninProfilAlanlariylaAyni)
{
    std::vector<std::pair<std::string_view, std::string_view>> tablo, sahne_listesi;
    for (const auto& s : oyun::profil_alanlari::PROFIL_ANAHTARLARI) {
        // The version row has no scene field behind it, so it is left out of the comparison.
        if (s.tur != oyun::profil_alanlari::AlanTuru::surum)
            tablo.emplace_back(s.anahtar, s.alan);
    }
    for (const oyun::IsimliAlan& a : oyun::Zarvenik::profil_alanlari())
        sahne_listesi.emplace_back(a.dosya_anahtari, a.ad);
    EXPECT_EQ(tablo, sahne_listesi);
}

TEST_F(ProfilKaydiTest, DosyaYokYedekYok)
{
    auto s = sahne();
    // Values other than the defaults are set first, so the checks prove that the load resets the
    // fields and does not merely leave them alone.
    s->oyuncu_teknoloji_puani = 40;
    s->klan_bagis_puani = 70;
    s->yeni_giris = true;
    s->_yerel_oyuncu_profilini_yukle();
    EXPECT_EQ(s->oyuncu_teknoloji_puani, 0);
    EXPECT_EQ(s->klan_bagis_puani, 0);
    EXPECT_EQ(s->en_yuksek_acik_bolum, 1);
    EXPECT_EQ(s->profil_secili_dil, "Türkçe");
    EXPECT_EQ(s->giris_odulu_gun_sayisi, 1) << "one login day counted in memory";
    EXPECT_EQ(s->yenileme_sayisi, 1);
    EXPECT_TRUE(s->hazirlanan_gelisimler.as_dictionary().empty());
    // A counted login normally makes the load save; with no profile on disk it must not.
    EXPECT_EQ(s->kayit_sayisi, 0);
    EXPECT_TRUE(dosyalar().empty()) << "nothing is written until the first save";
    EXPECT_TRUE(s->diyaloglar().empty());

    ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
    EXPECT_EQ(dosyalar(), (std::set<std::string>{"oyuncu_profili.json"}))
        << "no backup of a file never there";
    const motor::Dictionary d = dosya(p);
    EXPECT_EQ(d.get_int("surum"), 5);
    EXPECT_EQ(d.get_int("giris_odulu_gun_sayisi"), 1);
    // One entry for each table row, the version included, and nothing beyond them.
    EXPECT_EQ(d.size(), oyun::profil_alanlari::PROFIL_ANAHTARLARI.size());
    EXPECT_EQ(fs::read_file(p)->substr(0, 3), "{\n\t") << "tab-indented";
    EXPECT_EQ(s->yayin_sayisi, 1);
}

TEST_F(ProfilKaydiTest, YedektenKurtarilanProfilYuklenir)
{
    for (bool bozuk_p : {false, true}) {
        SCOPED_TRACE(bozuk_p ? "bozuk P" : "P yok");
        // The first pass leaves a restored P behind, which has to go before the second pass writes
        // its own.
        fs::remove(p);
        if (bozuk_p)
            yaz(p, BOZUK);
        yaz(p + ".bak", R"({"aktif_oyuncu_irki": "nekromans", "en_yuksek_acik_bolum": 9})");
        auto s = sahne();
        s->_yerel_oyuncu_profilini_yukle();
        EXPECT_EQ(s->aktif_oyuncu_irki, "nekromans");
        EXPECT_EQ(s->en_yuksek_acik_bolum, 9);
        // The selected unit is not in the stored document; the load derives it from the race.
        EXPECT_EQ(s->secili_asker_turu, "iskelet_savasci");
        // The recovered file equals the backup byte for byte, which also shows that this load did
        // not save on top of it.
        EXPECT_EQ(fs::read_file(p), fs::read_file(p + ".bak"));
        EXPECT_EQ(fs::read_file(p + ".corrupt.1767300000"),
                  bozuk_p ? std::optional<std::string>(BOZUK) : std::nullopt);
        EXPECT_TRUE(s->diyaloglar().empty());
    }
}

TEST_F(ProfilKaydiTest, BozukProfilYedeksizDiyalogBirKezDosyaDokunulmaz)
{
    for (bool bozuk_yedek : {false, true}) {
        SCOPED_TRACE(bozuk_yedek ? "bozuk yedek" : "yedek yok");
        fs::remove(p + ".bak");
        yaz(p, BOZUK);
        if (bozuk_yedek)
            yaz(p + ".bak", "[]");
        // Taken after the set-up, so any copy, temporary or backup created by the load or the
        // failing saves would make the later comparison fail.
        const std::set<std::string> once = dosyalar();
        auto s = sahne();
        s->_yerel_oyuncu_profilini_yukle();
        EXPECT_EQ(s->aktif_oyuncu_irki, "") << "fields keep their defaults";
        EXPECT_TRUE(s->hazirlanan_gelisimler.is_dictionary() && s->hazirlanan_gelisimler.as_dictionary().empty())
            << "the army records are built from the defaults";
        ASSERT_EQ(s->diyaloglar().size(), 1u);
        EXPECT_EQ(s->diyaloglar()[0]->text(), ProfilKaydi::KAYIT_HATASI_METNI);
        EXPECT_EQ(
            s->diyaloglar()[0]->text(),
            "Oyuncu kaydı okunamadı veya kaydedilemedi. Mevcut kayıt korunuyor. Lütfen oyunu kapatmadan "
            "depolama alanını ve dosya erişimini kontrol edin.");
        EXPECT_TRUE(s->diyaloglar()[0]->is_visible());
        // A save has to read P first to carry its contents over, and it refuses when P is broken.
        // Repeating it checks that the box depends on a remembered flag and not on each failure.
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(s->_yerel_oyuncu_profilini_kaydet());
        EXPECT_EQ(s->diyaloglar().size(), 1u) << "not shown again at the failing saves";
        EXPECT_EQ(fs::read_file(p), BOZUK) << "the broken file is never overwritten";
        EXPECT_EQ(dosyalar(), once);

        // Confirming discards the box; after the file is repaired a save succeeds, and only a new failure
        // after that success shows the box again.
        s->diyaloglar()[0]->ok_button()->pressed.emit();
        EXPECT_TRUE(s->diyaloglar().empty());
        fs::remove(p);
        // With P gone there is nothing left to protect and the save may write. In the second pass
        // a broken .bak still lies beside it and does not prevent this.
        ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
        // The success clears the flag, which is what allows the next failure to open a second box.
        EXPECT_FALSE(s->kayit().hata_gosterildi);
        yaz(p, BOZUK);
        EXPECT_FALSE(s->_yerel_oyuncu_profilini_kaydet());
        EXPECT_EQ(s->diyaloglar().size(), 1u);
    }
}

TEST_F(ProfilKaydiTest, HataKutusuEtkinDildeGosterilir)
{
    // Declared before the scene, so the language service in the tree outlives the scene that takes
    // its texts from it.
    motor::SceneTree agac;
    agac.add_root_child(std::make_unique<oyun::DilDestegi>());
    // The language is selected before the load, because the box gets its text when the failed load
    // creates it.
    ASSERT_EQ(oyun::Dil::dil_sec("English"), "English");
    yaz(p, BOZUK);
    auto s = sahne();
    s->_yerel_oyuncu_profilini_yukle();
    ASSERT_EQ(s->diyaloglar().size(), 1u);
    EXPECT_EQ(s->diyaloglar()[0]->text(),
              "The player save could not be read or written. The existing save is "
              "kept. Please check the storage space and file access without "
              "closing the game.");
    EXPECT_EQ(s->diyaloglar()[0]->ok_text(), "OK");
}

// A profile that is there but cannot be read is not a new player's: the dialog says so and nothing is
// written over it, however often the game saves.
TEST_F(ProfilKaydiTest, OkunamayanProfilDiyalogGosterirUzerineYazilmaz)
{
    // A folder with something in it at P's path can neither be read as a file nor be replaced by
    // one, whatever rights the test runs with.
    std::filesystem::create_directories(p + "/icerik");
    const std::set<std::string> once = dosyalar();
    auto s = sahne();
    s->_yerel_oyuncu_profilini_yukle();
    EXPECT_EQ(s->en_yuksek_acik_bolum, 1);
    EXPECT_EQ(s->giris_sayisi, 0) << "the load stops before the daily rules";
    EXPECT_TRUE(s->hazirlanan_gelisimler.is_dictionary() && s->hazirlanan_gelisimler.as_dictionary().empty())
        << "the army records are built from the defaults";
    ASSERT_EQ(s->diyaloglar().size(), 1u);
    EXPECT_EQ(s->diyaloglar()[0]->text(), ProfilKaydi::KAYIT_HATASI_METNI);
    // Gives the save a changed value, so a refusal cannot be explained by there being nothing new
    // to write.
    s->en_yuksek_acik_bolum = 9;
    EXPECT_FALSE(s->_yerel_oyuncu_profilini_kaydet());
    EXPECT_FALSE(s->_yerel_oyuncu_profilini_kaydet());
    EXPECT_EQ(s->diyaloglar().size(), 1u);
    EXPECT_EQ(dosyalar(), once);
    // The inner folder shows that the content at P was not cleared out to make room.
    EXPECT_TRUE(fs::is_dir(p + "/icerik"));
}

// Values the reading resets are named on the console, and the file as read is kept beside the profile
// before the first save drops them; a file without such values makes no copy.
TEST_F(ProfilKaydiTest, SifirlananAlanlarAdlandirilirOzgunKayitKorunur)
{
    // Mixes values that are reset with values that are only tidied. A wrong type, an oversized
    // number, a count above its limit and a list entry of 0 are reported. The repeated "a", the
    // valid 12 and the army record with its rewards missing are not, because nothing invalid was
    // thrown away there.
    const std::string ozgun = R"({"en_yuksek_acik_bolum": "7", "oyuncu_teknoloji_puani": 9007199254740993,)"
                              R"( "klan_bagis_puani": 1e300, "gunluk_boss_zafer_sayisi": 9,)"
                              R"( "ortak_asker_parcasi": 12, "kizilkan_ilk_zaferler": ["a", "a"],)"
                              R"( "giris_odulu_alinan_gunler": [2, 0], "temel_egitim_goruldu": 1,)"
                              R"( "asi_komutan_ilerlemeleri": {"ork": {"tamamlanan": 3}},)"
                              R"( "klan_teknolojileri": {"casusluk": "4"}})";
    yaz(p, ozgun);
    motor::ConsoleCapture konsol;
    auto s = sahne();
    s->_yerel_oyuncu_profilini_yukle();
    // One line for the whole load, however many keys it names.
    ASSERT_EQ(konsol.errors().size(), 1u);
    EXPECT_EQ(
        konsol.errors()[0],
        "Oyuncu kaydındaki geçersiz değerler varsayılana döndü: en_yuksek_acik_bolum, "
        "oyuncu_teknoloji_puani, klan_bagis_puani, gunluk_boss_zafer_sayisi, giris_odulu_alinan_gunler, "
        "temel_egitim_goruldu, klan_teknolojileri (\"" +
            p + "\")");
    EXPECT_EQ(s->ortak_asker_parcasi, 12);
    EXPECT_EQ(dosyalar(), (std::set<std::string>{"oyuncu_profili.json"})) << "nothing written by the load";

    ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
    // The copy holds the text exactly as it was read, including the values that the new P no
    // longer has.
    EXPECT_EQ(fs::read_file(p + ".reset.1767300000"), ozgun);
    EXPECT_EQ(dosya(p).get_int("en_yuksek_acik_bolum"), 1);
    // Moves the clock so that a second copy would get another suffix and show up as an extra file
    // instead of silently landing on the first one.
    saat.advance_usec(5'000'000);
    ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
    ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
    EXPECT_EQ(dosyalar(), (std::set<std::string>{"oyuncu_profili.json", "oyuncu_profili.json.bak",
                                                 "oyuncu_profili.json.reset.1767300000"}))
        << "one copy per load, and the backup generations go on as before";

    // A clean file, read again: nothing named, nothing copied.
    konsol.clear();
    // Reads the P that the saves above have written, in which the invalid values are already
    // replaced.
    auto temiz = sahne();
    temiz->_yerel_oyuncu_profilini_yukle();
    EXPECT_TRUE(konsol.errors().empty());
    saat.advance_usec(5'000'000);
    ASSERT_TRUE(temiz->_yerel_oyuncu_profilini_kaydet());
    // Still P, its backup and the one earlier copy; a copy made for the clean file would be the
    // fourth.
    EXPECT_EQ(dosyalar().size(), 3u);
}

TEST_F(ProfilKaydiTest, SinirlarVarsayilanlarVeYanlisTurler)
{
    // One document with bad values spread over many keys, to show that each is judged by itself
    // and that the good ones between them still load.
    yaz(p, R"({
        "aktif_oyuncu_irki": "elf",
        "en_yuksek_acik_bolum": 7,
        "en_yuksek_kazanilan_devriye": 99,
        "asi_komutan_ilerlemeleri": {"ork": {"tamamlanan": 3, "oduller": [3, 3, 0]}, "elf": 5},
        "oyuncu_teknoloji_puani": "cok",
        "klan_bagis_puani": 1e30,
        "gunluk_hak_tarihi": null,
        "gunluk_boss_zafer_sayisi": 6,
        "gunluk_devriye_zafer_sayisi": 10.9,
        "gunluk_hikaye_tekrar_odul_sayisi": [1],
        "gunluk_asi_deneme_sayisi": 9,
        "kizilkan_ilk_zaferler": "kizilkan",
        "arena_siralama_kayitlari": [],
        "hikaye_ilk_odulu_alinan_bolumler": [4, "5", 2.5, -1],
        "ortak_asker_parcasi": -5,
        "ortak_komutan_parcasi": 12,
        "asker_gelisimleri": [1, 2],
        "odulu_alinan_kale_savaslari": ["s1", " s1 ", "", "s2"],
        "harita_kale_sahiplikleri": {"k02": {"sahip": "ork", "bonus_bitis_unix": 5}},
        "giris_odulu_gun_sayisi": 31,
        "giris_odulu_alinan_gunler": [3, 0, -2, 3, 1],
        "temel_egitim_goruldu": "evet",
        "ilk_savas_ipucu_goruldu": true,
        "bekleyen_kale_savasi": "k03",
        "oyuncu_teknolojileri": {"can": 2, "ucmak": 9, "hasar": null},
        "klan_teknolojileri": {"casusluk": 3}
    })");
    auto s = sahne();
    s->_yerel_oyuncu_profilini_yukle();
    EXPECT_EQ(s->secili_asker_turu, "mizrakli_elf");
    EXPECT_EQ(s->en_yuksek_acik_bolum, 7);
    EXPECT_EQ(s->en_yuksek_tamamlanan_bolum, 6) << "missing: the open level - 1";
    EXPECT_EQ(s->en_yuksek_kazanilan_devriye, 50);
    // elf is absent because its stored value 5 is not an object, while armies with no entry at all
    // get a zero record. The rewards [3, 3, 0] shrink to [3].
    EXPECT_EQ(motor::json::write(s->asi_komutan_ilerlemeleri),
              R"({"osmanli":{"tamamlanan":0,"oduller":[]},"ork":{"tamamlanan":3,"oduller":[3]},)"
              R"("nekromans":{"tamamlanan":0,"oduller":[]},"iblis":{"tamamlanan":0,"oduller":[]}})");
    EXPECT_EQ(s->oyuncu_teknoloji_puani, 0);
    EXPECT_EQ(s->klan_bagis_puani, 0);
    EXPECT_EQ(s->gunluk_hak_tarihi, "");
    EXPECT_EQ(s->gunluk_boss_zafer_sayisi, 5);
    // 10.9 is cut to 10, which is also the limit.
    EXPECT_EQ(s->gunluk_devriye_zafer_sayisi, 10);
    EXPECT_EQ(s->gunluk_hikaye_tekrar_odul_sayisi, 0);
    EXPECT_EQ(s->gunluk_asi_deneme_sayisi, 5);
    EXPECT_TRUE(s->kizilkan_ilk_zaferler.empty());
    EXPECT_TRUE(s->arena_siralama_kayitlari.empty());
    // From [4, "5", 2.5, -1] the text and the negative number go, 2.5 becomes 2, and the rest is
    // sorted.
    EXPECT_EQ(motor::json::write(s->hikaye_ilk_odulu_alinan_bolumler), "[2,4]");
    EXPECT_EQ(s->ortak_asker_parcasi, 0);
    EXPECT_EQ(s->ortak_komutan_parcasi, 12);
    // The stored list is of the wrong type, so the army rules receive an empty dictionary and not
    // the list.
    EXPECT_TRUE(s->hazirlanan_gelisimler.is_dictionary() && s->hazirlanan_gelisimler.as_dictionary().empty());
    EXPECT_EQ(motor::json::write(s->odulu_alinan_kale_savaslari), R"(["s1","s2"])");
    EXPECT_EQ(s->harita_kale_sahiplikleri.get_dictionary("k02").get_string("sahip"), "ork");
    EXPECT_EQ(s->giris_odulu_gun_sayisi, 30);
    EXPECT_EQ(motor::json::write(s->giris_odulu_alinan_gunler), "[1,3]");
    EXPECT_FALSE(s->temel_egitim_goruldu);
    EXPECT_TRUE(s->ilk_savas_ipucu_goruldu);
    EXPECT_TRUE(s->bekleyen_harita_kale_savasi.empty());
    // Only can had a usable value. The null falls back to 0, and ucmak is dropped because the
    // defaults do not know it.
    EXPECT_EQ(motor::json::write(s->oyuncu_teknolojileri),
              R"({"can":2,"hasar":0,"zirh":0,"devriye_odul":0,"baslangic_enerjisi":0,"tur_basi_enerji":0})");
    EXPECT_EQ(s->klan_teknolojileri.size(), 10u);
    EXPECT_EQ(s->klan_teknolojileri.get_int("casusluk"), 3) << "the load goes on past every bad key";
    // Bad values inside a readable document are no reason for the error box; that is kept for
    // files that cannot be read or written.
    EXPECT_TRUE(s->diyaloglar().empty());
}

// The completed level's default is worked out from the open level after clamping: 99 becomes 50,
// so the completed level is 49. A stored 50 is also allowed beside an open 50, since no further
// level can open. The text "7" falls back to 1, and the stored -4 is raised to 0.
TEST_F(ProfilKaydiTest, AcikBolumSinirlari)
{
    struct Durum
    {
        const char* belge;
        int acik, tamamlanan;
    } durumlar[] = {
        {R"({"en_yuksek_acik_bolum": 0})", 1, 0},
        {R"({"en_yuksek_acik_bolum": 99})", 50, 49},
        {R"({"en_yuksek_acik_bolum": 99, "en_yuksek_tamamlanan_bolum": 50})", 50, 50},
        {R"({"en_yuksek_acik_bolum": "7", "en_yuksek_tamamlanan_bolum": -4})", 1, 0},
        {R"({})", 1, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.belge);
        // Each row overwrites P and loads it into a new scene, so no field value carries over from
        // the row before.
        yaz(p, d.belge);
        auto s = sahne();
        s->_yerel_oyuncu_profilini_yukle();
        EXPECT_EQ(s->en_yuksek_acik_bolum, d.acik);
        EXPECT_EQ(s->en_yuksek_tamamlanan_bolum, d.tamamlanan);
    }
}

// A profile written before the rebel armies has no progress key: every army starts at chapter 0. A stored
// value that is not an object (null too) leaves the field empty.
TEST_F(ProfilKaydiTest, EksikAsiIlerlemeleriHerOrduyaSifirKaydi)
{
    // An absent key and an empty object both lead to this full set, because an object without
    // entries is still valid; only a value of another type gives "{}".
    const std::string her_ordu_sifir =
        R"({"osmanli":{"tamamlanan":0,"oduller":[]},"ork":{"tamamlanan":0,"oduller":[]},)"
        R"("elf":{"tamamlanan":0,"oduller":[]},"nekromans":{"tamamlanan":0,"oduller":[]},)"
        R"("iblis":{"tamamlanan":0,"oduller":[]}})";
    struct Durum
    {
        const char* belge;
        std::string beklenen;
    } durumlar[] = {
        {R"({"en_yuksek_acik_bolum": 3})", her_ordu_sifir},
        {R"({"asi_komutan_ilerlemeleri": {}})", her_ordu_sifir},
        {R"({"asi_komutan_ilerlemeleri": null})", "{}"},
        {R"({"asi_komutan_ilerlemeleri": [1]})", "{}"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.belge);
        yaz(p, d.belge);
        auto s = sahne();
        s->_yerel_oyuncu_profilini_yukle();
        EXPECT_EQ(motor::json::write(s->asi_komutan_ilerlemeleri), d.beklenen);
    }
}

TEST_F(ProfilKaydiTest, YabanciAnahtarlarKayitlardaKalir)
{
    // None of these keys has a field in the scene, so they survive only if each save starts from
    // the document on disk and changes the keys it knows.
    const char* yabancilar = R"({"kale_turnuvalari":{"k04":{"tur":2,"eslesmeler":[["a","b"]]}},)"
                             R"("deneme_kale_odulleri":["x"],"oyuncunun_bulundugu_kale_id":"k04",)"
                             R"("sunucu_deneme_karakteri":17})";
    motor::Dictionary belge = nesne(yabancilar);
    belge.set("en_yuksek_acik_bolum", 4);
    yaz(p, motor::json::write(belge));
    auto s = sahne();
    s->_yerel_oyuncu_profilini_yukle();
    for (int i = 0; i < 3; ++i) {
        // The saves store 5, 6 and 7 in turn, which leaves 7 in P and 6 in the backup.
        s->en_yuksek_acik_bolum = 5 + i;
        ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
    }
    const motor::Dictionary d = dosya(p);
    // Compares whole values, so a change deep inside the nested lists would be noticed as well.
    for (const auto& [anahtar, deger] : nesne(yabancilar))
        EXPECT_EQ(d.get(anahtar), deger) << anahtar.as_string();
    EXPECT_EQ(d.get_int("en_yuksek_acik_bolum"), 7);
    EXPECT_EQ(dosya(p + ".bak").get_int("en_yuksek_acik_bolum"), 6)
        << "one backup generation: the previous P";
    EXPECT_EQ(dosyalar(), (std::set<std::string>{"oyuncu_profili.json", "oyuncu_profili.json.bak"}));
}

// In duel mode the save must return before its first step. The broken backup, the changed level
// and the pending new day are there to leave a trace if any step did run.
TEST_F(ProfilKaydiTest, KaleDuellosundaKayitHicbirSeyeDokunmaz)
{
    yaz(p, R"({"en_yuksek_acik_bolum": 4})");
    yaz(p + ".bak", BOZUK);
    auto s = sahne();
    s->kale_duello_modu = true;
    s->en_yuksek_acik_bolum = 30;
    s->yeni_gun = true;
    EXPECT_FALSE(s->_yerel_oyuncu_profilini_kaydet());
    EXPECT_EQ(s->yenileme_sayisi, 0) << "nothing is read, renewed or shown";
    // Compared as raw text: even a rewrite with the same values would differ in layout.
    EXPECT_EQ(fs::read_file(p), R"({"en_yuksek_acik_bolum": 4})");
    EXPECT_EQ(fs::read_file(p + ".bak"), BOZUK);
    EXPECT_EQ(dosyalar().size(), 2u);
    EXPECT_TRUE(s->diyaloglar().empty());
}

TEST_F(ProfilKaydiTest, YeniGundeYuklemeHemenKaydederAyniGunKaydetmez)
{
    yaz(p,
        R"({"gunluk_hak_tarihi": "2026-01-01", "gunluk_boss_zafer_sayisi": 4, "giris_odulu_gun_sayisi": 2})");
    {
        auto s = sahne();
        s->yeni_gun = true;
        s->yeni_giris = true;
        s->_yerel_oyuncu_profilini_yukle();
        // A new day and a new login found in the same load share a single save.
        EXPECT_EQ(s->kayit_sayisi, 1);
        const motor::Dictionary d = dosya(p);
        EXPECT_EQ(d.get_string("gunluk_hak_tarihi"), "2026-01-02");
        EXPECT_EQ(d.get_int("gunluk_boss_zafer_sayisi"), 0);
        EXPECT_EQ(d.get_int("giris_odulu_gun_sayisi"), 3);
    }
    for (bool yalniz_giris : {false, true}) {
        // The content before the load, to prove that a load without changes leaves the file alone.
        const std::optional<std::string> once = fs::read_file(p);
        auto s = sahne();
        // The first pass has neither change; the second has only the login.
        s->yeni_giris = yalniz_giris;
        s->_yerel_oyuncu_profilini_yukle();
        EXPECT_EQ(s->giris_sayisi, 1);
        EXPECT_EQ(s->kayit_sayisi, yalniz_giris ? 1 : 0) << "either change alone is saved";
        EXPECT_EQ(s->yenileme_sayisi, 1 + s->kayit_sayisi) << "once by the load, once by each save";
        if (!yalniz_giris) {
            EXPECT_EQ(fs::read_file(p), once);
        }
    }
}

// Gives the stored fields recognisable values, saves them and compares field by field after
// loading into a second scene.
TEST_F(ProfilKaydiTest, GidisDonus)
{
    auto s = sahne();
    s->aktif_oyuncu_irki = "iblis";
    s->profil_avatar_askeri = "azap_lordu";
    s->profil_secili_dil = "العربية";
    s->en_yuksek_acik_bolum = 23;
    s->en_yuksek_tamamlanan_bolum = 22;
    s->en_yuksek_kazanilan_devriye = 11;
    s->asi_komutan_ilerlemeleri =
        nesne(R"({"osmanli":{"tamamlanan":0,"oduller":[]},"ork":{"tamamlanan":12,"oduller":[10]},)"
              R"("elf":{"tamamlanan":0,"oduller":[]},"nekromans":{"tamamlanan":0,"oduller":[]},)"
              R"("iblis":{"tamamlanan":1,"oduller":[1]}})");
    // The largest value that still round-trips; one more, 9007199254740993, is treated as invalid
    // by the reading tests.
    s->oyuncu_teknoloji_puani = 9007199254740992;
    s->klan_bagis_puani = 1234;
    s->gunluk_hak_tarihi = "2026-01-02";
    s->gunluk_boss_zafer_sayisi = 5;
    s->gunluk_devriye_zafer_sayisi = 3;
    s->gunluk_hikaye_tekrar_odul_sayisi = 10;
    s->gunluk_asi_deneme_sayisi = 2;
    s->kizilkan_ilk_zaferler = motor::Array{"kizilkan_azap", "kizilkan_karinca"};
    s->arena_siralama_kayitlari = motor::Dictionary{{"yerel_oyuncu", motor::Dictionary{{"puan", 17}}}};
    s->hikaye_ilk_odulu_alinan_bolumler = motor::Array{1, 2, 30};
    s->ortak_asker_parcasi = 45;
    s->ortak_komutan_parcasi = 6;
    s->asker_gelisimleri =
        motor::Dictionary{{"kor_iblisi", motor::Dictionary{{"parca", 3}, {"ruh", 1}, {"yildiz", 2}}}};
    s->odulu_alinan_kale_savaslari = motor::Array{"k07_2026-01-01"};
    s->harita_kale_sahiplikleri =
        motor::Dictionary{{"k01", motor::Dictionary{{"sahip", "osmanli"}, {"bonus_bitis_unix", 0}}}};
    s->giris_odulu_son_giris_tarihi = "2026-01-02";
    s->giris_odulu_gun_sayisi = 30;
    s->giris_odulu_alinan_gunler = motor::Array{1, 2, 3, 30};
    s->giris_odulu_secilen_komutan = "karanlik_elf";
    s->temel_egitim_goruldu = true;
    s->ilk_savas_ipucu_goruldu = true;
    s->bekleyen_harita_kale_savasi = motor::Dictionary{{"kale_id", "k05"},
                                                       {"mac_indexi", 1},
                                                       {"irklar", motor::Array{"ork", "elf"}},
                                                       {"oyuncu_irki", "ork"}};
    // Changes single entries of the default technology sets, so the untouched zeros have to
    // round-trip too.
    s->oyuncu_teknolojileri.set("zirh", 4);
    s->klan_teknolojileri.set("klan_hucum_savunmasi", 7);
    ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());

    auto yeni = sahne();
    yeni->_yerel_oyuncu_profilini_yukle();
    // Runs over the scene's own field list, so a new profile field is compared automatically. It
    // is only really tested once it gets a value other than its default above.
    for (const oyun::IsimliAlan& alan : oyun::Zarvenik::profil_alanlari())
        EXPECT_EQ(yeni->alan_al(alan.ad), s->alan_al(alan.ad)) << alan.ad;
    EXPECT_EQ(yeni->secili_asker_turu, "kor_iblisi");
    // Equal content but not the same object: the second scene's record has to come from the file.
    EXPECT_FALSE(yeni->bekleyen_harita_kale_savasi.is_same(s->bekleyen_harita_kale_savasi));
    // A load that finds nothing new must not write.
    EXPECT_EQ(yeni->kayit_sayisi, 0);
}

TEST_F(ProfilKaydiTest, BagliDunyaOdulunuBirKezVerir)
{
    // The stored owner ork contradicts the world's elf, and the 100 points are the base for the
    // reward sums that follow.
    yaz(p, R"({"klan_bagis_puani": 100, "harita_kale_sahiplikleri": {"k01": {"sahip": "ork"}}})");
    auto s = sahne();
    s->dunya_bagli = true;
    s->_yerel_oyuncu_profilini_yukle();
    EXPECT_EQ(s->json_yaz_sayisi, 1) << "the world writes its view into the file before it is read";
    // The stored 100 plus the 300 of sefer_7_k01.
    EXPECT_EQ(s->klan_bagis_puani, 400);
    EXPECT_EQ(s->harita_kale_sahiplikleri.get_dictionary("k01").get_string("sahip"), "elf");
    EXPECT_EQ(s->klan_teknolojileri.get_int("casusluk"), 4);

    // Emptied so that the owners found in the file after the save can only have come from the
    // world.
    s->harita_kale_sahiplikleri.clear();
    s->dunya_sahiplikleri.set("k02", motor::Dictionary{{"sahip", "iblis"}});
    // Adds a second reward after the first is already booked: only the 50 may be credited, so 400
    // becomes 450 and stays there through all three saves.
    s->dunya_odulleri.set("sefer_8_k02", 50);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
        EXPECT_EQ(s->klan_bagis_puani, 450) << "each world reward is credited exactly once";
    }
    const motor::Dictionary d = dosya(p);
    EXPECT_EQ(d.get_int("klan_bagis_puani"), 450);
    EXPECT_EQ(d.get_dictionary("harita_kale_sahiplikleri").get_dictionary("k02").get_string("sahip"),
              "iblis");
    EXPECT_EQ(d.get_dictionary("klan_teknolojileri").get_int("casusluk"), 4);
    EXPECT_TRUE(s->harita_kale_sahiplikleri.empty()) << "the world's view goes to the file, not the fields";
    // One publish for each of the three saves; the world's write during the load does not publish.
    EXPECT_EQ(s->yayin_sayisi, 3);
}

// A save with a bound world credits rewards before the file is written. When the write fails, the
// points in memory must go back too, or the next successful save would pay the same reward on top
// of them.
TEST_F(ProfilKaydiTest, BasarisizYazmaDunyaOdulunuGeriAlir)
{
    enum class Bozan { gecici_yazma, yedek_yeri };
    for (Bozan bozan : {Bozan::gecici_yazma, Bozan::yedek_yeri}) {
        SCOPED_TRACE(static_cast<int>(bozan));
        // The second pass turns this path into a folder with content, so remove_all is needed
        // where a plain remove would fail.
        std::filesystem::remove_all(p + ".bak");
        yaz(p, R"({"klan_bagis_puani": 100})");
        auto s = sahne();
        s->_yerel_oyuncu_profilini_yukle(); // no world yet: nothing credited
        ASSERT_EQ(s->klan_bagis_puani, 100);
        s->dunya_bagli = true;

        // The world is already bound by now, so the load above credited nothing and the failing
        // save is the first to try.
        if (bozan == Bozan::gecici_yazma)
            fs::testing::fail_writes(1, fs::testing::FailAt::write);
        else
            std::filesystem::create_directories(p + ".bak/dolu");
        EXPECT_FALSE(s->_yerel_oyuncu_profilini_kaydet());
        EXPECT_EQ(s->klan_bagis_puani, 100)
            << "the credit of a document that never reached the file is undone";
        EXPECT_EQ(s->diyaloglar().size(), 1u);
        // Other players must not be shown a state that never reached the disk.
        EXPECT_EQ(s->yayin_sayisi, 0);
        EXPECT_EQ(dosya(p).get_int("klan_bagis_puani"), 100);
        std::set<std::string> kalacaklar{"oyuncu_profili.json"};
        if (bozan == Bozan::yedek_yeri)
            kalacaklar.insert("oyuncu_profili.json.bak"); // the folder that made the backup fail
        EXPECT_EQ(dosyalar(), kalacaklar) << "a failed save leaves no temporary file";

        // Clears whatever blocked the backup, so the same scene can try again. The injected write
        // failure was good for one write only and needs no reset here.
        std::filesystem::remove_all(p + ".bak");
        ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
        // The first successful save credits 300 and stores the key as paid; this one finds the key
        // in P and must leave the 400 unchanged.
        ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
        EXPECT_EQ(s->klan_bagis_puani, 400);
        EXPECT_EQ(dosya(p).get_int("klan_bagis_puani"), 400);
    }
}

} // namespace
