// The world node: start-up, the once-a-second tick, the world file, the player's rights and record, the
// profile sync, and the hand-overs of duels and raid attempts to the battle scene.
#include "dunya/DenemeDunyasi.hpp"

#include "dunya/kayit_degerleri.hpp"
#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/json_file.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"

#include <filesystem>

namespace oyun {

namespace {

motor::Dictionary sabitlerden(std::span<const DunyaSabiti> tablo)
{
    motor::Dictionary d;
    for (const DunyaSabiti& satir : tablo)
        d.set(satir.anahtar, satir.deger);
    return d;
}

} // namespace

// Gives null for a null pointer and for a node of another type.
DenemeDunyasi* deneme_dunyasi(motor::Node* dugum)
{
    return dynamic_cast<DenemeDunyasi*>(dugum);
}

DenemeDunyasi::DenemeDunyasi()
    : DenemeDunyasi(motor::user_path(DUNYA_DOSYASI), motor::user_path(PROFIL_DOSYASI))
{
}

// Only stores the two paths; neither file is read before baslat.
DenemeDunyasi::DenemeDunyasi(std::string dunya_dosyasi, std::string profil_dosyasi)
    : motor::Node(std::string(DUGUM_ADI)), dunya_yolu(std::move(dunya_dosyasi)),
      profil_yolu(std::move(profil_dosyasi))
{
}

DenemeDunyasi::~DenemeDunyasi() = default;

// The race is present but empty, so step 8 of baslat takes the empty text and not its "ork"
// fallback, which is for profiles without the key.
motor::Dictionary DenemeDunyasi::taze_profil()
{
    return motor::Dictionary{
        {"surum", 6},
        {"deneme_dunyasi", true},
        {"aktif_oyuncu_irki", ""},
        {"en_yuksek_acik_bolum", 1},
        {"en_yuksek_tamamlanan_bolum", 0},
        {"oyuncu_teknolojileri", sabitlerden(SERVIS::KISISEL)},
        {"klan_teknolojileri", sabitlerden(SERVIS::KLAN)},
        {"profil_secili_dil", "Türkçe"},
        {"klan_id", ""},
        {"giris_odulu_gun_sayisi", 0},
    };
}

void DenemeDunyasi::_ready()
{
    set_process(true);
    baslat();
}

// Brings the world up step by step and sets hazir only at the end. Each early return leaves it
// false, and then the tick, oyuncuyu_guncelle and kapanis_istegi do nothing for the rest of the
// run.
void DenemeDunyasi::baslat()
{
    // 1. Roads and the rules service.
    servis.kur(VERI::ORDULAR, VERI::KALELER, yol_grafigi_olustur(VERI::KALELER));
    const std::int64_t simdi = SERVIS::simdi();

    // 2. and 3. The world file, or a new world. A file we cannot read is left as it is and the world stays
    // off for this run.
    if (motor::fs::exists(dunya_yolu)) {
        const std::optional<std::string> metin = motor::fs::read_file(dunya_yolu);
        std::optional<motor::Dictionary> belge;
        if (metin)
            belge = motor::json::parse_object(*metin);
        // Valid JSON is not enough: without a "botlar" list the document is not taken as a world.
        const motor::Variant* botlar = belge ? belge->find("botlar") : nullptr;
        if (!botlar || !botlar->is_array()) {
            motor::console_error(DUNYA_OKUNAMADI);
            return;
        }
        servis.dunya = *belge;
        // Kept so that the next save can recognise the file by its bytes.
        bilinen_dunya_metni = *metin;
        kayit_kuruldu = true;
    } else {
        servis.yeni_dunya(simdi);
        // Has to be set before the save below, because kaydet refuses to write while it is false.
        kayit_kuruldu = true;
        servis.dunya.set("hesap_sifirlandi", false);
        if (!kaydet())
            return;
    }

    // 4. A lost profile comes back from its backup, never in its place from nothing.
    const std::string yedek = profil_yolu + ".bak";
    if (!motor::fs::exists(profil_yolu) && motor::fs::exists(yedek)) {
        // An unreadable backup ends the start-up here. Going on could reach step 5, which would
        // put a fresh profile in the place of the lost one.
        if (!motor::fs::reads_as_json_object(yedek)) {
            motor::console_line(YEDEK_OKUNAMADI);
            return;
        }
        if (!motor::fs::copy_file(yedek, profil_yolu))
            return;
    }

    // 5. A fresh profile, at most once per world.
    if (!servis.dunya.get_bool("hesap_sifirlandi") && !motor::fs::exists(profil_yolu)) {
        // The profile is written before the flag is set. If the program stops between the two
        // writes, the next start finds the profile and does not create another.
        if (!_json_yaz(profil_yolu, taze_profil()))
            return;
        servis.dunya.set("hesap_sifirlandi", true);
        if (!kaydet())
            return;
    }

    // 6. and 7.
    if (servis.eski_botlari_temizle() && !kaydet())
        return;
    // An attempt still open at start-up was left by an earlier run, so it counts as lost. The save
    // runs only when such a raid was closed.
    if (AYLIK::yarim_kalanlari_bitir(servis, simdi) && !kaydet())
        return;

    // 8. The player as the profile has him, until the battle scene publishes him.
    if (std::optional<motor::Dictionary> profil = motor::fs::read_json_object(profil_yolu)) {
        // These sets reach servis.dunya through the shared dictionary. If the profile cannot be
        // read, the player stays as the world record has him.
        motor::Dictionary oyuncu = kayit::sozluk(servis.dunya, "oyuncu");
        oyuncu.set("tamamlanan_bolum", kayit::tam(*profil, "en_yuksek_tamamlanan_bolum", 0));
        oyuncu.set("irk", profil->has("aktif_oyuncu_irki") ? profil->get("aktif_oyuncu_irki") : motor::Variant("ork"));
    }

    // 9. and 10.
    if (DUELLO::eski_seferleri_yukselt(servis) && !kaydet())
        return;
    // Must come before guncelle, which returns at once while hazir is false.
    hazir = true;
    guncelle();
}

void DenemeDunyasi::_process(double delta)
{
    if (!hazir)
        return;
    // A long frame still causes only one update: 2.5 s gives one call, not two. Nothing relies on
    // counting ticks, since guncelle passes the clock time to ilerlet.
    bekleme += delta;
    if (bekleme < 1.0)
        return;
    // The time beyond the second is dropped.
    bekleme = 0.0;
    guncelle();
}

void DenemeDunyasi::guncelle()
{
    if (!hazir)
        return;
    const std::int64_t simdi = SERVIS::simdi();
    if (servis.ilerlet(simdi)) {
        kaydet();
        degisti.emit();
    } else if (simdi % 60 == 0) {
        // Also writes changes that had no save of their own, such as the player fields from step 8
        // of baslat. It runs when a quiet tick lands on a second divisible by 60.
        kaydet();
    }
    motor::SceneTree* agac = tree();
    if (!kale_isleniyor && agac && DUELLO::bekleyen_var(servis)) {
        // Set before the call is deferred, so that the ticks until it runs do not queue a second
        // pass.
        kale_isleniyor = true;
        agac->call_deferred([this] { motor::spawn(this, _kale_maclarini_isle()); }, this);
    }
}

bool DenemeDunyasi::kaydet()
{
    // A world file that could not be loaded (a JSON object without its "botlar" list among them) is never
    // replaced by the empty record.
    if (!kayit_kuruldu)
        return false;
    return _json_yaz(dunya_yolu, servis.dunya);
}

// Writes either the world or a profile, told apart by the path. An existing file that does not
// read as a JSON object is left alone and the result is false, so damaged data is not overwritten.
bool DenemeDunyasi::_json_yaz(const std::string& yol, const motor::Dictionary& belge)
{
    const bool dunya_dosyasi = yol == dunya_yolu;
    if (motor::fs::exists(yol)) {
        // Reading back the bytes we know is far cheaper than parsing a large world at every save.
        const std::optional<std::string> mevcut =
            dunya_dosyasi && !bilinen_dunya_metni.empty() ? motor::fs::read_file(yol) : std::nullopt;
        // Equal bytes mean the file is still what this node last read or wrote, so the parse can
        // be skipped. Any difference leads to the full check.
        const bool bilinen = mevcut && *mevcut == bilinen_dunya_metni;
        if (!bilinen && !motor::fs::reads_as_json_object(yol)) {
            motor::console_line(std::string(BOZUK_KAYIT) + yol);
            return false;
        }
    }
    const std::filesystem::path klasor = std::filesystem::path(yol).parent_path();
    if (!klasor.empty())
        motor::fs::make_dirs(klasor);
    // Only the live record goes through dunya_metni; another dictionary for the same path takes
    // the general writer.
    std::string metin = dunya_dosyasi && belge.is_same(servis.dunya)
                            ? dunya_metni.yaz(belge)
                            : motor::json::write(belge, motor::json::Indent::Compact);
    if (!motor::fs::write_atomic(yol, metin)) {
        motor::console_error(std::string(KAYIT_TAMAMLANAMADI) + yol);
        return false;
    }
    // Remembered only after the write succeeded, so the text matches what is on disk.
    if (dunya_dosyasi)
        bilinen_dunya_metni = std::move(metin);
    return true;
}

motor::Array DenemeDunyasi::profiller() const
{
    // The local world drops its bots at load, so this is empty offline; online it is the server's bot list.
    return servis.dunya.get_array("botlar").duplicate(true);
}

// Two separate deep copies are stored, so a later change to kayit, or to one of the entries, does
// not show up in the other.
void DenemeDunyasi::oyuncuyu_guncelle(const motor::Dictionary& kayit)
{
    if (!hazir)
        return;
    servis.dunya.set("oyuncu", kayit.duplicate(true));
    kayit::sozluk(servis.dunya, "oyuncular").set(SERVIS::YEREL_OYUNCU, kayit.duplicate(true));
    kaydet();
}

// Spends the player's right and those of the bots together or not at all. The bots are checked
// before anything is spent, so one bot without a right refuses the attempt with no change. While
// the world is off it returns true and counts nothing.
bool DenemeDunyasi::deneme_baslat(const std::string& tur, const motor::Array& bot_kimlikleri,
                                  const std::string& bilet)
{
    if (!hazir)
        return true;
    guncelle();
    const std::int64_t simdi = SERVIS::simdi();
    for (const motor::Variant& kimlik : bot_kimlikleri) {
        const motor::Dictionary bot = servis.bot_al(kimlik.as_string_view());
        if (bot.empty() || !servis.bot_boss_hakki_var(bot, simdi))
            return false;
    }
    // The copies must be deep and taken before the first right is spent, or the rollback below
    // would restore values already changed. The bot list is copied only when bots take part.
    const motor::Dictionary haklar = servis.dunya.get_dictionary("oyuncu_haklari").duplicate(true);
    const bool botlu = !bot_kimlikleri.empty();
    const motor::Array botlar = botlu ? servis.dunya.get_array("botlar").duplicate(true) : motor::Array();
    if (!servis.oyuncu_deneme_baslat(tur, simdi))
        return false;
    for (const motor::Variant& kimlik : bot_kimlikleri)
        servis.bot_boss_baslat(kimlik.as_string_view(), bilet, simdi);
    if (kaydet())
        return true;
    // A right whose save failed is given back.
    servis.dunya.set("oyuncu_haklari", haklar);
    if (botlu)
        servis.dunya.set("botlar", botlar);
    return false;
}

int DenemeDunyasi::kalan(const std::string& tur) const
{
    return servis.oyuncu_hak_kalan(tur, SERVIS::simdi());
}

motor::Dictionary DenemeDunyasi::harita_profilini_esitle(motor::Dictionary profil)
{
    if (!hazir)
        return profil;
    profil.set("harita_kale_sahiplikleri", servis.dunya.get_dictionary("sahiplikler").duplicate(true));
    profil.set("klan_teknolojileri",
               servis.dunya.get_dictionary("klanlar").get_dictionary("ork").get_dictionary("teknolojiler").duplicate(true));
    motor::Array alinanlar = profil.get_array("deneme_kale_odulleri");
    std::int64_t bagis = kayit::tam(profil, "klan_bagis_puani", 0);
    // Each reward key counts once. With 40 points and new rewards of 10 and 5 the total becomes
    // 55; calling again with the returned profile leaves it at 55, because both keys are now in
    // the list.
    for (const auto& [anahtar, miktar] : servis.dunya.get_dictionary("oyuncu_odulleri")) {
        if (alinanlar.has(anahtar))
            continue;
        bagis += kayit::tam(miktar);
        alinanlar.push_back(anahtar);
    }
    profil.set("klan_bagis_puani", bagis);
    profil.set("deneme_kale_odulleri", alinanlar);
    return profil;
}

void DenemeDunyasi::kapanis_istegi()
{
    if (hazir)
        kaydet();
}

// ---- Castle duels of the player ----

motor::Dictionary DenemeDunyasi::oyuncu_kale_maci(std::string_view kale_id) const
{
    // Finds the first match in which the local player is on the "sol" side, still waiting, and not
    // past its joining time; the last second itself still counts. An empty kale_id accepts a match
    // for any castle.
    const std::int64_t simdi = SERVIS::simdi();
    for (const motor::Variant& deger : DUELLO::bekleyenler(servis)) {
        const motor::Dictionary mac = deger.as_dictionary();
        if (mac.get_dictionary("sol").get_string("bot_id") != SERVIS::YEREL_OYUNCU ||
            mac.get_string("durum") != "bekliyor" || kayit::tam(mac, "son_katilim") < simdi)
            continue;
        if (!kale_id.empty() && mac.get_string("kale_id") != kale_id)
            continue;
        return mac;
    }
    return {};
}

bool DenemeDunyasi::kale_macina_gir(std::string_view kale_id)
{
    motor::Dictionary mac = oyuncu_kale_maci(kale_id);
    if (mac.empty())
        return false;
    // mac shares the stored match, so this changes the world record. If the save fails, the state
    // is put back by hand to agree with the file.
    mac.set("durum", "oynaniyor");
    if (!kaydet()) {
        mac.set("durum", "bekliyor");
        return false;
    }
    motor::SceneTree* agac = tree();
    // The match travels to the battle scene as tree metadata, so it is set before the scene
    // change. The deep copy keeps that scene from altering the stored match.
    if (agac)
        agac->set_meta(std::string(DUELLO_MAC_ANAHTARI), mac.duplicate(true));
    if (!agac || !agac->change_scene(std::string(SAVAS_SAHNESI))) {
        // The change failed, so the metadata goes, or a later scene could find a match that was
        // never entered. The state needs a second save because "oynaniyor" is already on disk.
        if (agac)
            agac->remove_meta(std::string(DUELLO_MAC_ANAHTARI));
        mac.set("durum", "bekliyor");
        kaydet();
        return false;
    }
    return true;
}

// Nothing is saved or announced unless DUELLO::kaydet accepts the result. After that, every match
// still pending for the player gets a new joining time, not only the next one.
void DenemeDunyasi::kale_macini_bitir(const std::string& kimlik, const motor::Dictionary& sonuc)
{
    const std::int64_t simdi = SERVIS::simdi();
    if (!DUELLO::kaydet(servis, kimlik, sonuc, simdi))
        return;
    // The player gets ten minutes for his next match from the end of this one.
    for (const motor::Variant& deger : DUELLO::bekleyenler(servis)) {
        motor::Dictionary mac = deger.as_dictionary();
        if (mac.get_dictionary("sol").get_string("bot_id") == SERVIS::YEREL_OYUNCU)
            mac.set("son_katilim", simdi + DUELLO::KATILIM_SURESI);
    }
    kaydet();
    degisti.emit();
}

// ---- Monthly raids ----

bool DenemeDunyasi::aylik_baskina_gir(std::string_view kale_id, std::string_view irk)
{
    guncelle();
    const std::int64_t simdi = SERVIS::simdi();
    const motor::Dictionary deneme = AYLIK::deneme_baslat(servis, kale_id, irk, simdi);
    if (deneme.empty())
        return false;
    // An attempt whose battle never opened must give its token back; otherwise it would block
    // further attempts, and the next start would count the raid as lost. The same simdi is reused
    // so that aktif_baskin finds the same raid even if its time has just run out.
    const auto jetonu_sil = [&] {
        motor::Dictionary baskin = AYLIK::aktif_baskin(servis, kale_id, simdi);
        if (!baskin.empty())
            baskin.set("deneme", "");
    };
    // Here the token is only in memory, so clearing it is enough. After a failed scene change it
    // is already in the file, which is why that path saves again.
    if (!kaydet()) {
        jetonu_sil();
        return false;
    }
    motor::SceneTree* agac = tree();
    if (agac)
        agac->set_meta(std::string(AYLIK_BASKIN_ANAHTARI), deneme);
    if (!agac || !agac->change_scene(std::string(SAVAS_SAHNESI))) {
        if (agac)
            agac->remove_meta(std::string(AYLIK_BASKIN_ANAHTARI));
        jetonu_sil();
        kaydet();
        return false;
    }
    return true;
}

// degisti is sent even when the save fails, because the record in memory has changed by then. True
// therefore means both that the ticket was accepted and that the result was written.
bool DenemeDunyasi::aylik_baskin_sonucunu_kaydet(const motor::Dictionary& deneme, bool kazandi)
{
    if (!AYLIK::deneme_bitir(servis, deneme, kazandi, SERVIS::simdi()))
        return false;
    const bool kaydedildi = kaydet();
    degisti.emit();
    return kaydedildi;
}

} // namespace oyun
