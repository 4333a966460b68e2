// The world node: start-up and the world file, the tick, rights, the profile sync, the hand-overs and the
// hidden match runner.
#include "dugum_ortami.hpp"

#include "motor/console.hpp"
#include "motor/format.hpp"
#include "motor/rng.hpp"

namespace dunya_test {
namespace {

using S = DenemeDunyasiServisi;
using D = KaleDuelloServisi;

const std::int64_t GUN = S::gun_no(PAZARTESI);

// One waiting match of the player against the garrison at kale_022, and one of a second ork, "o2".
void iki_mac_kur(DenemeDunyasi& d)
{
    S& s = d.servis;
    yayinla(s, oyuncu("yerel_oyuncu", "ork"));
    yayinla(s, oyuncu("o2", "ork"));
    motor::Dictionary sefer = s._sefer_al(GUN);
    sefer.set("kayitlar", motor::Dictionary{{"kale_022", motor::Array{"yerel_oyuncu"}}, {"kale_025", motor::Array{"o2"}}});
    s._seferi_sonuclandir(GUN);
    ASSERT_EQ(D::bekleyenler(s).size(), 2u);
}

std::string mac_kimligi(const DenemeDunyasi& d, const std::string& kale)
{
    for (const motor::Variant& m : D::bekleyenler(d.servis)) {
        if (m.as_dictionary().get_string("kale_id") == kale)
            return m.as_dictionary().get_string("id");
    }
    return {};
}

TEST_F(DunyaDugumu, IlkCalismadaDunyaVeTazeProfilBirKezYazilir)
{
    DenemeDunyasi* d = baslat();
    ASSERT_TRUE(d->hazir);
    EXPECT_EQ(d->name(), "DenemeDunyasi");
    EXPECT_EQ(d->servis.baglantilar.size(), 61u);
    const motor::Dictionary dunya = dosyadaki_dunya();
    EXPECT_TRUE(dunya.get_bool("hesap_sifirlandi"));
    EXPECT_EQ(dunya.get_int("baslangic"), tr(2026, 3, 2, 12, 0, 30));
    const motor::Dictionary profil = motor::json::parse_object(oku(profil_yolu)).value_or(motor::Dictionary());
    EXPECT_EQ(profil.get_int("surum"), 6);
    EXPECT_EQ(profil.get_string("aktif_oyuncu_irki", "?"), "");
    EXPECT_EQ(profil.get_dictionary("klan_teknolojileri").get_int("uye_kapasitesi"), 3);
    // The player as the new profile has him.
    EXPECT_EQ(d->servis.dunya.get_dictionary("oyuncu").get_string("irk", "?"), "");

    // Later a missing profile is the profile store's business: the world writes no second fresh one.
    ASSERT_TRUE(motor::fs::remove(profil_yolu));
    d = baslat();
    EXPECT_TRUE(d->hazir);
    EXPECT_FALSE(motor::fs::exists(profil_yolu));
}

TEST_F(DunyaDugumu, OkunamayanDunyaDosyasiBaytiBaytinaKalirDunyaKapaliKalir)
{
    for (const std::string& bozuk : {std::string("{\"botlar\": [1, 2"), std::string("{\"surum\": 1}"),
                                    std::string("[1, 2]"), std::string("\xff\xfe")}) {
        yaz(dunya_yolu, bozuk);
        motor::ConsoleCapture konsol;
        DenemeDunyasi* d = baslat();
        EXPECT_FALSE(d->hazir) << bozuk;
        EXPECT_TRUE(konsol.contains(DenemeDunyasi::DUNYA_OKUNAMADI));
        // Nothing saves over it: not a tick, not an explicit save.
        kareler(3, 1.0);
        EXPECT_FALSE(d->kaydet());
        EXPECT_TRUE(d->deneme_baslat("hikaye")); // no world limit applies
        EXPECT_EQ(oku(dunya_yolu), bozuk);
        EXPECT_FALSE(motor::fs::exists(profil_yolu)); // and no fresh profile either
    }
    // The atomic writer keeps any file that does not read as a JSON object.
    yaz(profil_yolu, "{bozuk");
    motor::ConsoleCapture konsol;
    EXPECT_FALSE(baslat()->_json_yaz(profil_yolu, motor::Dictionary{{"a", 1}}));
    EXPECT_TRUE(konsol.contains(std::string(DenemeDunyasi::BOZUK_KAYIT) + profil_yolu));
    EXPECT_EQ(oku(profil_yolu), "{bozuk");
}

TEST_F(DunyaDugumu, ProfilYedegiGeriYuklenirBozukYedekDunyayiKapaliBirakir)
{
    yaz(profil_yolu + ".bak", "{\"aktif_oyuncu_irki\": \"elf\", \"en_yuksek_tamamlanan_bolum\": 7.0}");
    DenemeDunyasi* d = baslat();
    ASSERT_TRUE(d->hazir);
    EXPECT_EQ(oku(profil_yolu), oku(profil_yolu + ".bak"));
    const motor::Dictionary oyuncu_kaydi = d->servis.dunya.get_dictionary("oyuncu");
    EXPECT_EQ(oyuncu_kaydi.get_string("irk"), "elf");
    EXPECT_EQ(oyuncu_kaydi.get_int("tamamlanan_bolum"), 7);

    ASSERT_TRUE(motor::fs::remove(profil_yolu));
    ASSERT_TRUE(motor::fs::remove(dunya_yolu));
    yaz(profil_yolu + ".bak", "bozuk");
    motor::ConsoleCapture konsol;
    d = baslat();
    EXPECT_FALSE(d->hazir);
    EXPECT_TRUE(konsol.contains(DenemeDunyasi::YEDEK_OKUNAMADI));
    EXPECT_FALSE(motor::fs::exists(profil_yolu));
}

TEST_F(DunyaDugumu, YarimKalanBaskinJetonuAcilistaSavunmayiKaybettirir)
{
    // A world saved while a raid stage was being fought: the program was left during the battle.
    {
        S s;
        servis_kur(s, tr(2026, 3, 10));
        sahip_yap(s, "kale_022", "ork");
        AylikBaskinServisi::baslat(s, tr(2026, 4, 1));
        ASSERT_FALSE(AylikBaskinServisi::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 9)).empty());
        s.dunya.set("hesap_sifirlandi", true);
        s.dunya.set("son_islenen", tr(2026, 4, 1, 9));
        yaz(dunya_yolu, motor::json::write(s.dunya));
    }
    saat.kur(tr(2026, 4, 1, 9, 30));
    DenemeDunyasi* d = baslat();
    ASSERT_TRUE(d->hazir);
    const motor::Dictionary baskin = dosyadaki_dunya()
                                         .get_dictionary("aylik_baskinlar")
                                         .get_dictionary(std::to_string(AylikBaskinServisi::ay_no(tr(2026, 4, 1))))
                                         .get_dictionary("kaleler")
                                         .get_dictionary("kale_022");
    EXPECT_EQ(baskin.get_string("durum"), "osmanli");
    EXPECT_EQ(baskin.get_string("neden"), "Savunma sırasında oyundan çıkıldı.");
    EXPECT_EQ(d->servis.kale_sahibi("kale_022"), "osmanli");
}

TEST_F(DunyaDugumu, TikSaniyedeBirIlerlerTamDakikadaDegisiklikYoksaDaKaydeder)
{
    saat.kur(tr(2026, 3, 3, 17, 31, 58)); // a Tuesday: nothing is due
    DenemeDunyasi* d = baslat();
    ASSERT_TRUE(d->hazir);
    ASSERT_TRUE(motor::fs::remove(dunya_yolu));
    saat.kur(tr(2026, 3, 3, 17, 31, 59));
    kareler(1, 1.0);
    EXPECT_FALSE(motor::fs::exists(dunya_yolu));
    saat.kur(tr(2026, 3, 3, 17, 32, 0));
    kareler(1, 0.5);
    EXPECT_FALSE(motor::fs::exists(dunya_yolu)); // half a second collected: no tick yet
    kareler(1, 0.5);
    EXPECT_TRUE(motor::fs::exists(dunya_yolu));

    // A change saves and is announced at once.
    int degisim = 0;
    d->degisti.connect([&degisim] { ++degisim; });
    saat.kur(tr(2026, 3, 5, 16, 0, 10));
    kareler(1, 1.0);
    EXPECT_EQ(degisim, 1);
    EXPECT_TRUE(dosyadaki_dunya().get_dictionary("seferler").has(std::to_string(S::gun_no(PERSEMBE))));
}

TEST_F(DunyaDugumu, GunlukDenemeKaydedilirKaydedilemezseGeriVerilir)
{
    DenemeDunyasi* d = baslat();
    EXPECT_EQ(d->kalan("hikaye"), 10);
    EXPECT_TRUE(d->deneme_baslat("hikaye"));
    EXPECT_EQ(d->kalan("hikaye"), 9);
    EXPECT_EQ(dosyadaki_dunya().get_dictionary("oyuncu_haklari").get_dictionary("2026-03-02").get_int("hikaye"), 1);

    motor::fs::testing::fail_writes(1, motor::fs::testing::FailAt::rename);
    EXPECT_FALSE(d->deneme_baslat("hikaye"));
    EXPECT_EQ(d->kalan("hikaye"), 9);
    // Any bot id is refused before a right is used.
    EXPECT_FALSE(d->deneme_baslat("boss", motor::Array{"bot_1"}, "bilet"));
    EXPECT_EQ(d->kalan("boss"), 5);
    EXPECT_FALSE(d->deneme_baslat("yok_boyle"));
}

TEST_F(DunyaDugumu, KayitSirasindaOlenSurecSonIyiDosyayiOkunurBirakir)
{
    DenemeDunyasi* d = baslat();
    ASSERT_TRUE(d->deneme_baslat("devriye"));
    const std::string iyi = oku(dunya_yolu);
    ASSERT_TRUE(d->deneme_baslat("devriye"));
    const std::string son_iyi = oku(dunya_yolu);
    ASSERT_NE(iyi, son_iyi);
    // Cut off half-way through the temporary file, or just before the rename: the file stays the last good one.
    for (const auto nerede : {motor::fs::testing::FailAt::write, motor::fs::testing::FailAt::sync,
                              motor::fs::testing::FailAt::rename}) {
        motor::fs::testing::fail_writes(1, nerede);
        motor::ConsoleCapture konsol;
        EXPECT_FALSE(d->kaydet());
        EXPECT_TRUE(konsol.contains(std::string(DenemeDunyasi::KAYIT_TAMAMLANAMADI) + dunya_yolu));
        EXPECT_EQ(oku(dunya_yolu), son_iyi);
    }
    // A temporary file a killed process left behind changes nothing at the next start.
    yaz(dunya_yolu + ".tmp", "{\"botlar\": [");
    d = baslat();
    ASSERT_TRUE(d->hazir);
    EXPECT_EQ(d->kalan("devriye"), 8);
}

TEST_F(DunyaDugumu, KaleOdulleriProfileBirKezIslenir)
{
    DenemeDunyasi* d = baslat();
    d->servis.dunya.get_dictionary("oyuncu_odulleri").set("20514:kale_022", 5000);
    d->servis.dunya.get_dictionary("oyuncu_odulleri").set("20517:kale_025", 10000.0);
    motor::Dictionary profil{{"klan_bagis_puani", 100}};
    profil = d->harita_profilini_esitle(profil);
    EXPECT_EQ(profil.get_int("klan_bagis_puani"), 15100);
    // The profile as written and read back.
    profil = motor::json::parse_object(motor::json::write(profil)).value();
    profil = d->harita_profilini_esitle(profil);
    EXPECT_EQ(profil.get_int("klan_bagis_puani"), 15100);
    EXPECT_EQ(profil.get_array("deneme_kale_odulleri"), (motor::Array{"20514:kale_022", "20517:kale_025"}));
    EXPECT_EQ(profil.get_dictionary("klan_teknolojileri").get_int("uye_kapasitesi"), 3);
    EXPECT_TRUE(profil.has("harita_kale_sahiplikleri"));
}

TEST_F(DunyaDugumu, OyuncuMacinaGirerSonucuBitirirDigerMaclarinaOnDakikaKalir)
{
    DenemeDunyasi* d = baslat();
    yayinla(d->servis, oyuncu("yerel_oyuncu", "ork"));
    motor::Dictionary sefer = d->servis._sefer_al(GUN);
    sefer.set("kayitlar", motor::Dictionary{{"kale_022", motor::Array{"yerel_oyuncu"}}});
    // Two extra turns' worth of matches for the player: pair his front by hand twice.
    d->servis._seferi_sonuclandir(GUN);
    const std::string kimlik = mac_kimligi(*d, "kale_022");
    // A second waiting match of the player, as an extra turn gives him.
    motor::Dictionary ikinci = D::mac_al(d->servis, kimlik).duplicate(true);
    ikinci.set("id", motor::format("%d:kale_022:36", {GUN}));
    cephe(d->servis, GUN, "kale_022").get_array("maclar").push_back(ikinci);
    saat.kur(tr(2026, 3, 2, 17, 6));
    EXPECT_TRUE(d->oyuncu_kale_maci("kale_025").empty());
    ASSERT_EQ(d->oyuncu_kale_maci().get_string("id"), kimlik);
    ASSERT_EQ(d->oyuncu_kale_maci("kale_022").get_string("id"), kimlik);

    EXPECT_TRUE(d->kale_macina_gir("kale_022"));
    EXPECT_EQ(D::mac_al(d->servis, kimlik).get_string("durum"), "oynaniyor");
    const motor::Dictionary devir = agac->get_meta("kale_duello_mac", motor::Variant()).as_dictionary();
    EXPECT_EQ(devir.get_string("id"), kimlik);
    EXPECT_FALSE(devir.is_same(D::mac_al(d->servis, kimlik)));
    EXPECT_EQ(dosyadaki_dunya().get_dictionary("seferler").get_dictionary(std::to_string(GUN)).get_dictionary("duellolar")
                  .get_dictionary("kale_022").get_array("maclar").get(0).as_dictionary().get_string("durum"),
              "oynaniyor");

    int degisim = 0;
    d->degisti.connect([&degisim] { ++degisim; });
    saat.kur(tr(2026, 3, 2, 17, 20));
    d->kale_macini_bitir(kimlik, motor::Dictionary{{"kazanan", "kale"}, {"tur", 33}});
    EXPECT_EQ(D::mac_al(d->servis, kimlik).get_string("durum"), "bitti");
    EXPECT_EQ(degisim, 1);
    EXPECT_EQ(ikinci.get_int("son_katilim"), tr(2026, 3, 2, 17, 30));
    EXPECT_EQ(d->oyuncu_kale_maci().get_string("id"), ikinci.get_string("id"));
    // Refused a second time: the first result stands.
    d->kale_macini_bitir(kimlik, motor::Dictionary{{"kazanan", "portal"}});
    EXPECT_EQ(D::mac_al(d->servis, kimlik).get_dictionary("sonuc").get_string("kazanan"), "kale");
    EXPECT_EQ(degisim, 1);
}

TEST_F(DunyaDugumu, SahneDegisemezseMacVeBaskinDevriGeriAlinir)
{
    // A tree without the battle scene registered cannot change to it.
    savas_sahnesi_kayitli = false;
    saat.kur(tr(2026, 3, 10, 0, 0, 30));
    DenemeDunyasi* d = baslat();
    yayinla(d->servis, oyuncu("yerel_oyuncu", "ork"));
    d->servis._sefer_al(GUN).set("kayitlar", motor::Dictionary{{"kale_022", motor::Array{"yerel_oyuncu"}}});
    d->servis._seferi_sonuclandir(GUN);
    const std::string kimlik = mac_kimligi(*d, "kale_022");
    D::mac_al(d->servis, kimlik).set("son_katilim", tr(2026, 3, 10, 1));
    EXPECT_FALSE(d->kale_macina_gir("kale_022"));
    EXPECT_EQ(D::mac_al(d->servis, kimlik).get_string("durum"), "bekliyor");
    EXPECT_FALSE(agac->has_meta("kale_duello_mac"));

    sahip_yap(d->servis, "kale_025", "ork");
    AylikBaskinServisi::baslat(d->servis, tr(2026, 4, 1));
    saat.kur(tr(2026, 4, 1, 8, 0, 30));
    EXPECT_FALSE(d->aylik_baskina_gir("kale_025", "ork"));
    EXPECT_FALSE(agac->has_meta("aylik_baskin"));
    EXPECT_EQ(AylikBaskinServisi::aktif_baskin(d->servis, "kale_025", tr(2026, 4, 1, 8)).get_string("deneme", "?"), "");
}

// ---- The hidden match runner ----

TEST_F(DunyaDugumu, KosucuBekleyenMaclariGizliSahnedeSirayylaOynarSonuclariKaydeder)
{
    DenemeDunyasi* d = baslat();
    iki_mac_kur(*d);
    const std::string oyuncunun = mac_kimligi(*d, "kale_022");
    const std::string digerinin = mac_kimligi(*d, "kale_025");
    int degisim = 0;
    d->degisti.connect([&degisim] { ++degisim; });

    // Before the player's deadline only the other match is played.
    saat.kur(tr(2026, 3, 2, 17, 6));
    d->guncelle();
    EXPECT_TRUE(d->kale_isleniyor);
    EXPECT_FALSE(d->kale_kosucusu_aktif); // started after this frame's work
    kareler(1);
    EXPECT_TRUE(d->kale_kosucusu_aktif);
    EXPECT_EQ(duello.baslatilanlar, (std::vector<std::string>{digerinin}));
    // Ten turns: a frame after turns 4 and 8, then one after the match.
    EXPECT_EQ(duello.oynanan_tur, 4);
    kareler(1);
    EXPECT_EQ(duello.oynanan_tur, 8);
    kareler(1);
    EXPECT_EQ(duello.oynanan_tur, 10);
    const motor::Dictionary sonuc = D::mac_al(d->servis, digerinin).get_dictionary("sonuc");
    EXPECT_EQ(sonuc.get_string("kazanan"), "portal");
    EXPECT_EQ(sonuc.get_array("tekrar").size(), 10u);
    EXPECT_EQ(degisim, 1);
    EXPECT_EQ(dosyadaki_dunya().get_dictionary("sahiplikler").get_dictionary("kale_025").get_string("sahip"), "osmanli");
    kareler(2);
    EXPECT_FALSE(d->kale_kosucusu_aktif);
    EXPECT_FALSE(d->kale_isleniyor);
    EXPECT_EQ(d->child_count(), 0); // the hidden scene is freed
    EXPECT_EQ(D::mac_al(d->servis, oyuncunun).get_string("durum"), "bekliyor");

    // The deadline passed: the bots play the player's match too.
    saat.kur(tr(2026, 3, 2, 17, 15, 1));
    d->guncelle();
    kareler(5);
    EXPECT_EQ(duello.baslatilanlar.back(), oyuncunun);
    EXPECT_EQ(D::mac_al(d->servis, oyuncunun).get_string("durum"), "bitti");
    EXPECT_TRUE(D::bekleyenler(d->servis).empty());
}

TEST_F(DunyaDugumu, KosucuOyuncununCanliDuellosunuVeDevriniEllemez)
{
    DenemeDunyasi* d = baslat();
    iki_mac_kur(*d);
    const std::string oyuncunun = mac_kimligi(*d, "kale_022");
    saat.kur(tr(2026, 3, 2, 18));
    D::mac_al(d->servis, oyuncunun).set("durum", "oynaniyor");

    // A live duel of this match is on the tree.
    SahteDuello::Kayit canli_kayit;
    auto canli = std::make_unique<SahteDuello>(canli_kayit);
    canli->kale_duello_modu = true;
    canli->kale_duello_hizli = true;
    SahteDuello* canli_sahne = static_cast<SahteDuello*>(agac->root()->add_child(std::move(canli)));
    canli_sahne->kale_duello_mac = motor::Dictionary{{"id", oyuncunun}};
    d->canli_kale_oyunu = canli_sahne;
    d->guncelle();
    kareler(6);
    EXPECT_EQ(duello.baslatilanlar.size(), 1u); // only o2's
    EXPECT_EQ(D::mac_al(d->servis, oyuncunun).get_string("durum"), "oynaniyor");

    // A hand-over under way protects it as well.
    canli_sahne->oyun_bitti = true;
    agac->set_meta("kale_duello_mac", motor::Dictionary{{"id", oyuncunun}});
    d->guncelle();
    kareler(6);
    EXPECT_EQ(D::mac_al(d->servis, oyuncunun).get_string("durum"), "oynaniyor");

    // The player left: the match waits again and, its deadline long gone, the bots play it.
    agac->remove_meta("kale_duello_mac");
    d->guncelle();
    kareler(6);
    EXPECT_EQ(duello.baslatilanlar.back(), oyuncunun);
    EXPECT_EQ(D::mac_al(d->servis, oyuncunun).get_string("durum"), "bitti");
}

TEST_F(DunyaDugumu, KosucuKayitBasarisizOluncaDururSonuclarBellekteKalir)
{
    DenemeDunyasi* d = baslat();
    iki_mac_kur(*d);
    saat.kur(tr(2026, 3, 2, 18, 0, 30));
    duello.tur_sayisi = 2;
    motor::fs::testing::fail_writes(1, motor::fs::testing::FailAt::write);
    d->guncelle();
    kareler(3);
    EXPECT_EQ(duello.baslatilanlar.size(), 1u);
    EXPECT_EQ(D::bekleyenler(d->servis).size(), 1u);
    EXPECT_FALSE(d->kale_kosucusu_aktif);
    // The next run goes on and the next save writes both results.
    d->guncelle();
    kareler(3);
    EXPECT_TRUE(D::bekleyenler(d->servis).empty());
    EXPECT_TRUE(dosyadaki_dunya().get_dictionary("seferler").get_dictionary(std::to_string(GUN)).get_bool("bitti"));
}

TEST_F(DunyaDugumu, IlerlemeyenDuelloKosucuyuDurdurur)
{
    DenemeDunyasi* d = baslat();
    iki_mac_kur(*d);
    saat.kur(tr(2026, 3, 2, 18));
    duello.tur_sayisi = 1000000;
    // A turn that does not advance the enemy-turn count.
    struct Durgun : SahteDuello
    {
        using SahteDuello::SahteDuello;
        motor::Task<void> tur_bitir() override { co_return; }
    };
    d->gizli_sahne_olustur = [this] { return std::make_unique<Durgun>(duello); };
    motor::ConsoleCapture konsol;
    d->guncelle();
    kareler(2);
    EXPECT_FALSE(d->kale_kosucusu_aktif);
    EXPECT_TRUE(konsol.contains("Gizli kale düellosu ilerlemedi"));
    EXPECT_EQ(D::bekleyenler(d->servis).size(), 2u);
}

// ---- Raid attempts ----

TEST_F(DunyaDugumu, BaskinDenemesiSavasSahnesineDevredilirSonucuKaydedilir)
{
    saat.kur(tr(2026, 3, 10));
    DenemeDunyasi* d = baslat();
    sahip_yap(d->servis, "kale_022", "ork");
    saat.kur(tr(2026, 4, 1, 10, 0, 30));
    d->guncelle();
    EXPECT_FALSE(d->aylik_baskina_gir("kale_022", "elf"));
    ASSERT_TRUE(d->aylik_baskina_gir("kale_022", "ork"));
    const motor::Dictionary deneme = agac->get_meta("aylik_baskin", motor::Variant()).as_dictionary();
    EXPECT_EQ(deneme.get_int("asama"), 1);
    EXPECT_EQ(deneme.get_string("tur"), "ingiliz");
    kareler(1);
    EXPECT_EQ(acilan_sahneler.size(), 1u);
    EXPECT_FALSE(d->aylik_baskina_gir("kale_022", "ork")); // one attempt at a time

    int degisim = 0;
    d->degisti.connect([&degisim] { ++degisim; });
    EXPECT_TRUE(d->aylik_baskin_sonucunu_kaydet(deneme, true));
    EXPECT_EQ(degisim, 1);
    EXPECT_FALSE(d->aylik_baskin_sonucunu_kaydet(deneme, true)); // its token is spent
    const motor::Dictionary baskin = AylikBaskinServisi::aktif_baskin(d->servis, "kale_022", tr(2026, 4, 1, 10));
    EXPECT_EQ(baskin.get_int("asama"), 2);
    EXPECT_EQ(dosyadaki_dunya().get_dictionary("aylik_baskinlar").size(), 1u);

    // A failed save gives the attempt back.
    motor::fs::testing::fail_writes(1, motor::fs::testing::FailAt::rename);
    EXPECT_FALSE(d->aylik_baskina_gir("kale_022", "ork"));
    EXPECT_EQ(baskin.get_string("deneme"), "");
    EXPECT_TRUE(d->aylik_baskina_gir("kale_022", "ork"));
}

} // namespace
} // namespace dunya_test

namespace dunya_test {
namespace {

// A player with the whole army of his race open at 3 stars.
motor::Dictionary tam_ordulu(const std::string& kimlik, const std::string& irk)
{
    motor::Dictionary p = oyuncu(kimlik, irk, 20);
    motor::Array acik;
    motor::Dictionary gelisimler;
    for (const oyun::Ordu& ordu : oyun::DenemeDunyasiVerisi::ORDULAR) {
        if (ordu.anahtar != irk)
            continue;
        for (std::string_view tur : ordu.birlikler) {
            acik.push_back(tur);
            gelisimler.set(tur, motor::Dictionary{{"yildiz", 3}});
        }
    }
    p.set("acik_askerler", acik);
    p.set("asker_gelisimleri", gelisimler);
    p.set("asker_duzeni", motor::Array{0, 1, 2, 3, 4});
    return p;
}

// The result the runner stores for an elf's duel against the garrison at kale_025, played in the real
// hidden battle scene of a freshly started world.
class GercekDuello : public DunyaDugumu
{
protected:
    motor::Dictionary gercek_duello(DenemeDunyasi* d)
    {
        d->gizli_sahne_olustur = nullptr; // the main battle scene itself
        yayinla(d->servis, tam_ordulu("e1", "elf"));
        d->servis._sefer_al(GUN).set("kayitlar", motor::Dictionary{{"kale_025", motor::Array{"e1"}}});
        d->servis._seferi_sonuclandir(GUN);
        const motor::Array bekleyen = D::bekleyenler(d->servis);
        EXPECT_EQ(bekleyen.size(), 1u);
        const std::string kimlik = bekleyen.get(0).as_dictionary().get_string("id");
        saat.kur(tr(2026, 3, 2, 17, 20, 30));
        d->guncelle();
        int kare = 0;
        while ((d->kale_isleniyor || !D::bekleyenler(d->servis).empty()) && kare < 1000) {
            motor::run_frames(*agac, 1, 1.0 / 60.0);
            ++kare;
        }
        const motor::Dictionary sonuc = D::mac_al(d->servis, kimlik).get_dictionary("sonuc");
        // The runner gave way every fourth enemy turn and after the match.
        EXPECT_GE(kare, sonuc.get_int("tur") / 4);
        return sonuc;
    }
};

TEST_F(GercekDuello, KosucuGercekDuelloyuGizliSahnedeSonunaKadarOynarKareleriSaklar)
{
    DenemeDunyasi* d = baslat();
    const motor::Dictionary sonuc = gercek_duello(d);
    const std::string kazanan = sonuc.get_string("kazanan");
    EXPECT_TRUE(kazanan == "kale" || kazanan == "portal" || kazanan == "berabere") << kazanan;
    EXPECT_FALSE(sonuc.get_bool("insan", true));
    const std::int64_t tur = sonuc.get_int("tur");
    ASSERT_GT(tur, 0);
    EXPECT_LE(tur, 121);
    const motor::Array kareler = sonuc.get_array("tekrar");
    ASSERT_EQ(static_cast<std::int64_t>(kareler.size()), tur + 1);
    EXPECT_EQ(kareler.get(static_cast<std::int64_t>(kareler.size()) - 1).as_dictionary().get_int("tur"), tur);
    bool asker_var = false;
    for (const motor::Variant& k : kareler)
        asker_var = asker_var || !k.as_dictionary().get_array("askerler").empty();
    EXPECT_TRUE(asker_var);
    EXPECT_FALSE(sonuc.get_dictionary("birlikler").empty());
    // Stored in the file with its frames, the hidden scene gone and the front decided.
    const motor::Dictionary dosyada = dosyadaki_dunya()
                                          .get_dictionary("seferler")
                                          .get_dictionary(std::to_string(GUN))
                                          .get_dictionary("duellolar")
                                          .get_dictionary("kale_025");
    EXPECT_TRUE(dosyada.get_bool("bitti"));
    EXPECT_EQ(d->child_count(), 0);
    bool kayitli = false;
    for (const motor::Variant& m : dosyada.get_array("maclar"))
        kayitli = kayitli || m.as_dictionary().get_dictionary("sonuc").get_array("tekrar").size() == kareler.size();
    EXPECT_TRUE(kayitli);
}

TEST_F(GercekDuello, AyniMacAyniDuelloyuVerir)
{
    const motor::Dictionary ilk = gercek_duello(baslat());
    ASSERT_FALSE(ilk.empty());
    // Another start of the program with a world of its own: the same day, castle and players.
    ASSERT_TRUE(motor::fs::remove(dunya_yolu));
    ASSERT_TRUE(motor::fs::remove(profil_yolu));
    saat.kur(tr(2026, 3, 2, 12, 0, 30));
    motor::game_rng().seed(12345); // the game's own source has no say in a duel
    const motor::Dictionary ikinci = gercek_duello(baslat());
    EXPECT_EQ(ikinci, ilk);
}

} // namespace
} // namespace dunya_test
