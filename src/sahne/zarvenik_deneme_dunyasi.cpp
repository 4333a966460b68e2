// The battle scene's local-world hooks: finding the world, the battle-right gate, publishing the player,
// the sync at every screen change, the clan pool, the chat history, and the world's answers to the battle.
#include "dunya/DenemeDunyasi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "motor/format.hpp"
#include "motor/scene_tree.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <array>

namespace oyun {

namespace {

// The root child "DenemeDunyasi" of the scene's tree, ready or not.
DenemeDunyasi* kok_dunyasi(const motor::Node& sahne)
{
    // A scene outside a tree, or a tree without a root, has no world. The hooks below build on
    // this null result and each picks its own fallback.
    const motor::SceneTree* agac = sahne.tree();
    if (!agac || !agac->root())
        return nullptr;
    return deneme_dunyasi(agac->root()->find_child(DenemeDunyasi::DUGUM_ADI, false));
}

// The bots' style words, shown translated inside their messages.
constexpr std::array<std::string_view, 5> BOT_STIL_SOZCUKLERI = {"Öncü", "Menzilli", "Dengeli", "Birikimci",
                                                                 "Destekçi"};
// The leading space belongs to the suffix, so a name ending in "[Bot]" without a space before it
// does not count as a bot's.
constexpr std::string_view BOT_AD_EKI = " [Bot]";

std::string hepsini_degistir(std::string metin, std::string_view aranan, const std::string& yeni)
{
    // An empty search text matches at every position, so without this return the loop below would
    // never end.
    if (aranan.empty())
        return metin;
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // word is not replaced again. Turning "a" into "aa" in "a-a" gives "aa-a", continues at 2,
    // finds the last "a" at 3 and ends with "aa-aa".
    for (std::size_t yer = metin.find(aranan); yer != std::string::npos; yer = metin.find(aranan, yer + yeni.size()))
        metin.replace(yer, aranan.size(), yeni);
    return metin;
}

} // namespace

// The strict lookup: castle duel mode, a scene outside the tree, a world that is not ready and a
// world opened for another profile path all count as no world. Methods that touch the player's own
// data go through this one.
motor::Node* Zarvenik::_deneme_dunyasi_al()
{
    if (kale_duello_modu || !is_inside_tree())
        return nullptr;
    DenemeDunyasi* dunya = kok_dunyasi(*this);
    if (!dunya || !dunya->hazir || dunya->profil_yolu != yerel_oyuncu_kayit_yolu)
        return nullptr;
    return dunya;
}

// Looser than _deneme_dunyasi_al: neither the duel mode nor the profile path is checked, only that
// the world is ready.
motor::Node* Zarvenik::_hazir_dunya_dugumu_al()
{
    DenemeDunyasi* dunya = kok_dunyasi(*this);
    return dunya && dunya->hazir ? dunya : nullptr;
}

// Returns whether the battle may start. With a world, deneme_baslat decides, and on its refusal
// the fields here stay unchanged. Without one, an event other than "asi" passes uncounted and
// leaves deneme_aktif_savas_turu as it was.
bool Zarvenik::_deneme_savas_hakki_kullan(const std::string& etkinlik_turu, const motor::Array& bot_idleri,
                                          const std::string& bilet)
{
    if (DenemeDunyasi* dunya = deneme_dunyasi(_deneme_dunyasi_al())) {
        if (!dunya->deneme_baslat(etkinlik_turu, bot_idleri, bilet))
            return false;
        deneme_aktif_savas_turu = etkinlik_turu;
        deneme_odul_verildi = false;
        return true;
    }
    // Without a world only a rebel attempt is counted, in the profile, at the battle's start.
    if (etkinlik_turu != "asi")
        return true;
    // The renewal must come before the limit test, so that the count being compared is the renewed
    // one.
    _gunluk_haklari_gerekirse_yenile();
    if (gunluk_asi_deneme_sayisi >= GUNLUK_ASI_DENEME_LIMITI)
        return false;
    ++gunluk_asi_deneme_sayisi;
    deneme_aktif_savas_turu = "asi";
    deneme_odul_verildi = false;
    // The attempt stands even when the save fails: the profile store reports that itself.
    _yerel_oyuncu_profilini_kaydet();
    return true;
}

// Builds the record that _deneme_oyuncusunu_yayinla hands to the world. Only the unlocked soldiers
// of the active race are listed, in the order the race list gives them.
motor::Dictionary Zarvenik::_deneme_oyuncu_kaydi_al()
{
    motor::Array acik;
    for (std::string_view tur : _aktif_irk_askerlerini_al()) {
        if (_asker_acik_mi(std::string(tur)))
            acik.push_back(tur);
    }
    return motor::Dictionary{
        {"irk", aktif_oyuncu_irki},
        {"ad", "SEN"},
        {"tamamlanan_bolum", en_yuksek_tamamlanan_bolum},
        {"asker_gelisimleri", asker_gelisimleri},
        {"teknolojiler", oyuncu_teknolojileri},
        {"arena_grubu", _arena_kahraman_sayisi_al()},
        {"acik_askerler", acik},
        {"asker_duzeni", motor::Array{0, 1, 2, 3, 4}},
    };
}

void Zarvenik::_deneme_oyuncusunu_yayinla()
{
    // The world keeps deep copies, so the scene's own records stay the scene's.
    if (DenemeDunyasi* dunya = deneme_dunyasi(_deneme_dunyasi_al()))
        dunya->oyuncuyu_guncelle(_deneme_oyuncu_kaydi_al());
}

void Zarvenik::_deneme_dunyasini_esitle()
{
    DenemeDunyasi* dunya = deneme_dunyasi(_deneme_dunyasi_al());
    if (!dunya)
        return;
    // The world is brought up to date first; the clans, bot profiles and castle owners read below
    // would otherwise show its earlier state.
    dunya->guncelle();
    const motor::Dictionary klanlar = dunya->servis.dunya.get_dictionary("klanlar");
    test_bot_profilleri = dunya->profiller();
    // Through the field writer, so numbers the world file gave back as reals are whole numbers again.
    alan_yaz("klan_teknolojileri", klanlar.get_dictionary("ork").get_dictionary("teknolojiler"));
    // alan_yaz accepts only profile fields, so this name and the one above must stay in the
    // profile list or the sync would log an error and skip them.
    alan_yaz("harita_kale_sahiplikleri", dunya->servis.dunya.get_dictionary("sahiplikler"));
    // Each bot gets its own deep copy of its race's clan technologies, so bots of one race do not
    // share a dictionary with each other or with the world.
    for (const motor::Variant& bot : test_bot_profilleri) {
        motor::Dictionary profil = bot.as_dictionary();
        profil.set("klan_teknolojileri",
                   klanlar.get_dictionary(profil.get_string("irk")).get_dictionary("teknolojiler").duplicate(true));
    }
    _giris_odulu_bugunku_girisi_kaydet();
    _deneme_giris_hediyelerini_al();
}

// Without a world the pool reads as 0, the same as an empty one.
std::int64_t Zarvenik::_deneme_klan_puani()
{
    motor::Node* dunya = _deneme_dunyasi_al();
    if (!dunya)
        return 0;
    return kayit::tam(_dunya_klani_al(dunya, "ork"), "puan");
}

motor::Dictionary Zarvenik::_dunya_klani_al(motor::Node* dunya, const std::string& irk)
{
    const DenemeDunyasi* d = deneme_dunyasi(dunya);
    return d ? d->servis.dunya.get_dictionary("klanlar").get_dictionary(irk) : motor::Dictionary();
}

// The null test short-circuits, so without a world nothing is upgraded and the answer is false.
bool Zarvenik::_dunya_klan_gelistir(motor::Node* dunya, const std::string& irk, const std::string& tekno)
{
    DenemeDunyasi* d = deneme_dunyasi(dunya);
    return d && d->servis.klan_gelistir(irk, tekno);
}

// Rebuilds the whole history from the world's message list. Without a world it returns early and
// the present history stays.
void Zarvenik::_deneme_mesajlarini_yukle()
{
    DenemeDunyasi* dunya = deneme_dunyasi(_deneme_dunyasi_al());
    if (!dunya)
        return;
    motor::Dictionary gecmis;
    // All four channels start as empty lists, so a channel without messages still has its key.
    for (std::string_view kanal : {"genel", "irk", "klan", "kisisel"})
        gecmis.set(kanal, motor::Array());
    for (const motor::Variant& deger : dunya->servis.dunya.get_array("mesajlar")) {
        const motor::Dictionary mesaj = deger.as_dictionary();
        const std::string kanal = mesaj.get_string("kanal");
        // Race and clan messages are kept only for the player's own race; general and personal
        // ones pass whatever their race.
        if ((kanal == "irk" || kanal == "klan") && mesaj.get_string("irk") != aktif_oyuncu_irki)
            continue;
        // Hours and minutes of the Turkish time of day.
        std::int64_t gunun_saniyesi = (kayit::tam(mesaj, "zaman") + DenemeDunyasiServisi::TR_FARK) %
                                      DenemeDunyasiServisi::GUN_SANIYE;
        // The % operator keeps the sign of its left side, so a time before the epoch leaves a
        // negative remainder. With a day of 86400 seconds, -60 becomes 86340, which is shown as
        // 23:59.
        if (gunun_saniyesi < 0)
            gunun_saniyesi += DenemeDunyasiServisi::GUN_SANIYE;
        // For example, 45296 seconds give 45296 / 3600 = 12 and a rest of 2096, and 2096 / 60 =
        // 34, so the text is "12:34".
        const std::string saat =
            motor::format("%02d:%02d", {gunun_saniyesi / 3600, (gunun_saniyesi % 3600) / 60});
        std::string ad = mesaj.get_string("ad");
        std::string metin = mesaj.get_string("metin");
        // Only bot messages are translated; what a player typed is shown as it is. The style words
        // are replaced first, and the system text translation then works on the result.
        if (ad.ends_with(BOT_AD_EKI)) {
            for (std::string_view sozcuk : BOT_STIL_SOZCUKLERI)
                metin = hepsini_degistir(std::move(metin), sozcuk, Dil::cevir(sozcuk));
            metin = Dil::sistem_metni_cevir(metin);
        }
        if (ad == "SEN")
            ad = Dil::cevir("SEN");
        kayit::liste(gecmis, kanal).push_back(motor::format("[%s] %s: %s", {saat, ad, metin}));
    }
    // Assigned only once the list is complete, so the loop never works on the history being shown.
    yerel_mesaj_gecmisi = gecmis;
}

// Without a world the document comes back unchanged, so a caller can use the result either way.
motor::Dictionary Zarvenik::_harita_profilini_esitle(const motor::Dictionary& belge)
{
    if (DenemeDunyasi* dunya = deneme_dunyasi(_deneme_dunyasi_al()))
        return dunya->harita_profilini_esitle(belge);
    return belge;
}

// False covers both a failed write and the lack of a world; the caller cannot tell them apart from
// the result.
bool Zarvenik::_deneme_dunyasi_json_yaz(const std::string& yol, const motor::Dictionary& belge)
{
    if (DenemeDunyasi* dunya = deneme_dunyasi(_deneme_dunyasi_al()))
        return dunya->_json_yaz(yol, belge);
    return false;
}

// ---- The world's answers to the battle and its report ----

int Zarvenik::_dunya_kalan_hak_al(motor::Node* dunya, const std::string& etkinlik_turu)
{
    const DenemeDunyasi* d = deneme_dunyasi(dunya);
    // No world means no attempts left, so a caller that checks for a positive count stops here as
    // well.
    return d ? d->kalan(etkinlik_turu) : 0;
}

bool Zarvenik::_dunya_aylik_baskin_sonucunu_kaydet(motor::Node* dunya, const motor::Dictionary& deneme,
                                                   bool kazandin)
{
    DenemeDunyasi* d = deneme_dunyasi(dunya);
    return d && d->aylik_baskin_sonucunu_kaydet(deneme, kazandin);
}

std::string Zarvenik::_dunya_kale_sahibi_al(motor::Node* dunya, const std::string& kale_id)
{
    const DenemeDunyasi* d = deneme_dunyasi(dunya);
    return d ? d->servis.kale_sahibi(kale_id) : std::string();
}

// Without a world the result is dropped silently. This hook does not call kaydet itself;
// _dunyayi_kaydet is the separate hook for that.
void Zarvenik::_dunya_bot_boss_bitir(motor::Node* dunya, const std::string& profil_id, const std::string& bilet,
                                     bool kazandin, int zorluk)
{
    if (DenemeDunyasi* d = deneme_dunyasi(dunya))
        d->servis.bot_boss_bitir(profil_id, bilet, kazandin, zorluk);
}

void Zarvenik::_dunyayi_kaydet(motor::Node* dunya)
{
    if (DenemeDunyasi* d = deneme_dunyasi(dunya))
        d->kaydet();
}

bool Zarvenik::_dunya_aylik_baskin_suruyor_mu(motor::Node* dunya, const std::string& kale_id)
{
    const DenemeDunyasi* d = deneme_dunyasi(dunya);
    // The clock is read on each call, so the answer for the same castle can change between two
    // calls as a raid begins or ends.
    return d && !DenemeDunyasi::AYLIK::aktif_baskin(d->servis, kale_id, DenemeDunyasiServisi::simdi()).empty();
}

// A missing world answers with the service's own SOHBET_BOT_YOK, so the caller needs no extra case
// for it. The time comes from the caller here, unlike in the raid check above.
std::string Zarvenik::_dunya_sohbet(motor::Node* dunya, const std::string& kanal, const std::string& metin,
                                   const std::string& hedef, std::int64_t simdi)
{
    DenemeDunyasi* d = deneme_dunyasi(dunya);
    return d ? d->servis.sohbet(kanal, metin, hedef, simdi) : std::string(DenemeDunyasiServisi::SOHBET_BOT_YOK);
}

// False means either that there is no world or that the world refused the entry.
bool Zarvenik::_dunya_aylik_baskina_gir(motor::Node* dunya, const std::string& kale_id, const std::string& irk)
{
    DenemeDunyasi* d = deneme_dunyasi(dunya);
    return d && d->aylik_baskina_gir(kale_id, irk);
}

} // namespace oyun
