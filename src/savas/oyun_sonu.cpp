// End of battle: each mode's result title, the draw, the exhaustion rule and the building health labels.
#include "motor/format.hpp"
#include "motor/label.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <string>

namespace oyun {

namespace {

// Stage count of a monthly raid.
constexpr int AYLIK_BASKIN_ASAMA_SAYISI = 10;
// Full health of a castle-duel building, shown as "n/50".
constexpr int KALE_DUELLO_TAM_CAN = 50;

// A key that is present but holds null counts as no match, so testing for the key alone would not
// be enough.
bool harita_maci_var(const motor::Dictionary& lobi)
{
    const motor::Variant* mac = lobi.find("harita_mac");
    return mac && !mac->is_null();
}

} // namespace

// Shared by the win, loss and draw endings, which set oyun_bitti just before. Castle duels do not
// come through here; they are handed to _kale_duello_bitir first.
void Zarvenik::_tur_durumunu_dondur()
{
    // The turn stays "running" so nothing can start another; the result screen takes over.
    tur_isleniyor = true;
    // Turns still waiting are dropped, so none is left in the counter once the battle is over.
    bekleyen_pve_tur_sayisi = 0;
    aktif_tur_baslangic_ms = -1;
    if (!kale_duello_hizli) {
        if (motor::Button* buton = tur_butonu.get())
            buton->set_disabled(true);
    }
}

// Picks the ending by mode, and the order of the tests decides: castle duel, monthly raid, test
// battle, then loss or win of an ordinary battle. The title helpers also record results and grant
// rewards, so each must run once per battle.
void Zarvenik::_oyunu_bitir(bool kazandin)
{
    if (kale_duello_modu) {
        // The reason is read from the castles' health: one at 0 or below means it was destroyed,
        // while two standing castles mean the duel was settled by exhaustion.
        const bool yikildi = ork_kale_cani <= 0 || osmanli_portal_cani <= 0;
        _kale_duello_bitir(kazandin ? "kale" : "portal",
                           Dil::cevir(yikildi ? "Ana kale yıkıldı."
                                              : "Ordular ve bütçeler tükendi; kalan kale canı belirledi."));
        return;
    }
    // More than one path can report the same ending. When a map boss dies, _askeri_oldur ends the
    // battle through its own check and _ana_binaya_saldir then calls this again; the second call
    // stops here, so no reward is given twice.
    if (oyun_bitti)
        return;
    oyun_bitti = true;
    _tur_durumunu_dondur();

    // A filled attempt record is what marks a monthly raid.
    if (!aylik_baskin_deneme.empty()) {
        _savas_sonucunu_raporla(_aylik_baskin_sonuc_basligi_al(kazandin));
        return;
    }
    if (test_savasi_aktif) {
        _savas_sonucunu_raporla(_lobi_savasi_sonuc_basligi_al(kazandin));
        return;
    }
    if (!kazandin) {
        std::string baslik = Dil::cevir("KAYBETTİN!");
        if (harita_bossu_aktif) {
            baslik += "\n" + motor::format(Dil::cevir("Kalan boss denemen: %d/%d"),
                                           {_gunluk_kalan_hak_al("boss"), GUNLUK_BOSS_ZAFER_LIMITI});
        }
        _savas_sonucunu_raporla(baslik);
        return;
    }
    _savas_sonucunu_raporla(_zafer_basligi_al());
}

// Records the raid result and then chooses the title. Later tests overwrite earlier ones: a failed
// save outranks the castle's owner, and the owner outranks the stage result. A won stage 4 gives
// the "4/10" title, while stage 10 gives the completion title.
std::string Zarvenik::_aylik_baskin_sonuc_basligi_al(bool kazandin)
{
    motor::Node* dunya = _hazir_dunya_dugumu_al();
    // Without a ready world the result is neither recorded nor shown by the world: say so, so the battle
    // still ends with a title, the report and "DEVAM".
    if (!dunya)
        return Dil::cevir("BASKIN SONUCU KAYDEDİLEMEDİ VEYA SÜRESİ DOLDU");

    const bool kaydedildi = _dunya_aylik_baskin_sonucunu_kaydet(dunya, aylik_baskin_deneme, kazandin);
    const int asama = static_cast<int>(aylik_baskin_deneme.get_int("asama", 1));
    std::string baslik;
    if (!kazandin)
        baslik = Dil::cevir("KALE DÜŞTÜ · OSMANLI GARNİZONU YERLEŞTİ");
    else if (asama >= AYLIK_BASKIN_ASAMA_SAYISI)
        baslik = Dil::cevir("10 AŞAMA TAMAMLANDI · KALE KORUNDU");
    else
        baslik = motor::format(Dil::cevir("AYLIK BASKIN · %d/10 AŞAMA SAVUNULDU"), {asama});

    // Read after the result was recorded, so the title follows the owner the world now reports,
    // even where the stage itself was won.
    if (_dunya_kale_sahibi_al(dunya, aylik_baskin_deneme.get_string("kale_id")) == "osmanli")
        baslik = Dil::cevir("KALE DÜŞTÜ · OSMANLI GARNİZONU YERLEŞTİ");
    if (!kaydedildi)
        baslik = Dil::cevir("BASKIN SONUCU KAYDEDİLEMEDİ VEYA SÜRESİ DOLDU");
    return baslik;
}

// Builds the title of a lobby battle and books its result on the way: bot results for a real boss
// lobby, the tournament entry for a castle match, the arena result for an arena group.
std::string Zarvenik::_lobi_savasi_sonuc_basligi_al(bool kazandin)
{
    const std::string& tur = test_savas_turu;
    if (gercek_harita_boss_lobisi_aktif && tur == "boss") {
        // Without a world the bots' results are skipped, but the player still gets the title and,
        // on a win, the reward.
        if (motor::Node* dunya = _deneme_dunyasi_al()) {
            const std::string bilet = aktif_test_lobisi.get_string("bot_boss_bileti");
            for (const motor::Variant& uye : aktif_test_lobisi.get_array("uyeler")) {
                const motor::Dictionary kayit = uye.as_dictionary();
                if (uye.is_dictionary() && kayit.get_bool("bot"))
                    _dunya_bot_boss_bitir(dunya, kayit.get_string("profil_id"), bilet, kazandin,
                                          aktif_harita_boss_zorlugu);
            }
            // One save after the loop covers the results of every bot.
            _dunyayi_kaydet(dunya);
        }
        if (kazandin)
            return Dil::cevir("4 KİŞİLİK BOSS ZAFERİ!") + "\n" +
                   _harita_bossu_zafer_odulunu_ver().get_string("yazi");
        return Dil::cevir("4 KİŞİLİK BOSS YENİLGİSİ") + "\n" + Dil::cevir("Bu savaşta 1 deneme harcadın.");
    }

    const bool harita_mac = harita_maci_var(aktif_test_lobisi);
    // The booking line only stands where the result went into the tournament.
    bool islendi = false;
    if (tur == "kale" && harita_mac) {
        // Emptied before the result is recorded, so a reward text from an earlier match cannot be
        // added to this title.
        son_kale_turnuva_odul_yazisi.clear();
        islendi = _harita_kale_mac_sonucunu_kaydet(kazandin);
    }

    const std::string sonuc = Dil::cevir(kazandin ? "KAZANILDI!" : "KAYBEDİLDİ!");
    std::string baslik;
    if (tur == "boss")
        baslik = Dil::cevir("4 KİŞİLİK BOSS TESTİ") + " " + sonuc;
    else if (tur == "pvp")
        baslik = Dil::cevir("PVP BOT MAÇI") + " " + sonuc;
    else if (tur == "kale")
        baslik = Dil::cevir("4'E 4 KALE SAVAŞI") + " " + sonuc;
    else
        baslik = Dil::cevir(kazandin ? "TEST SAVAŞI KAZANILDI!" : "TEST SAVAŞI KAYBEDİLDİ!");

    // Arena battles leave here with their own result line, so the test and tournament lines below
    // are not added to them.
    if (aktif_test_lobisi.has("arena_grubu"))
        return baslik + "\n" + _arena_sonucunu_isle(kazandin ? "galibiyet" : "yenilgi");

    // There are three outcomes: no tournament match adds the note that nothing changed, a booked
    // match adds the booking line, and a tournament match that could not be booked adds neither.
    if (!harita_mac)
        baslik += "\n" + Dil::cevir("TEST MAÇI: ödül ve kale sahipliği değişmedi.");
    else if (islendi)
        baslik += "\n" + Dil::cevir("KALE TURNUVASI: maç sonucu puan tablosuna işlendi.");
    if (!son_kale_turnuva_odul_yazisi.empty())
        baslik += "\n" + son_kale_turnuva_odul_yazisi;
    return baslik;
}

// The first mode that matches supplies both title and reward, so a special battle neither pays the
// chapter reward nor moves the chapter progress. Calling this grants the reward; it is not a plain
// text lookup.
std::string Zarvenik::_zafer_basligi_al()
{
    if (harita_bossu_aktif)
        return Dil::cevir("HARİTA BOSSU YENİLDİ!") + "\n" +
               _harita_bossu_zafer_odulunu_ver().get_string("yazi");
    if (boss_bolumu_aktif)
        return Dil::cevir("BOSS BÖLÜMÜ TAMAMLANDI!") + "\n" + _kizilkan_zafer_odulunu_ver();
    if (osmanli_devriyesi_aktif)
        return Dil::cevir("OSMANLI DEVRİYESİ YENİLDİ!") + "\n" +
               _osmanli_devriyesi_zafer_odulunu_ver(aktif_devriye_seviyesi).get_string("yazi");
    if (!aktif_asi_komutan_irki.empty())
        return motor::format(Dil::cevir("ASİ KOMUTANLAR • BÖLÜM %d TAMAMLANDI!"), {bolum_no}) + "\n" +
               _asi_komutan_zaferini_kaydet();

    const std::string baslik = motor::format(Dil::cevir("BÖLÜM %d TAMAMLANDI!"), {bolum_no});
    // Castle raids and chapter numbers outside 1 to 50 end with the bare title, without reward or
    // progress.
    if (kale_baskini_aktif || bolum_no < 1 || bolum_no > 50)
        return baslik;

    // The reward is asked for before the progress is written. A failed save is reported by the profile
    // store's own dialog; the progress stays in memory for the next save.
    const motor::Dictionary odul = _hikaye_zafer_odulunu_ver(bolum_no);
    en_yuksek_tamamlanan_bolum = std::max(en_yuksek_tamamlanan_bolum, bolum_no);
    // max keeps a replay from lowering the progress: winning chapter 7 with chapter 13 open leaves
    // 13 open. min stops at the last chapter, so winning 50 keeps 50 open instead of 51.
    en_yuksek_acik_bolum = std::max(en_yuksek_acik_bolum, std::min(50, bolum_no + 1));
    _yerel_oyuncu_profilini_kaydet();
    return baslik + "\n" + odul.get_string("yazi");
}

// Follows _oyunu_bitir: duels are handed over, a finished battle is left alone, and oyun_bitti is
// set before anything is recorded.
void Zarvenik::_savasi_berabere_bitir()
{
    if (kale_duello_modu) {
        _kale_duello_bitir("berabere", Dil::cevir("Ordular tükendi; kale canları eşit."));
        return;
    }
    if (oyun_bitti)
        return;
    oyun_bitti = true;
    _tur_durumunu_dondur();
    std::string baslik = Dil::cevir("BERABERE!") + "\n" +
                         Dil::cevir("Asker çıkarma hakları tükendi ve kale canları eşit kaldı.");
    if (test_savasi_aktif && aktif_test_lobisi.has("arena_grubu"))
        baslik += "\n" + _arena_sonucunu_isle("berabere");
    _savas_sonucunu_raporla(baslik);
}

// Tells whether the player could still field anything in this battle, now or on a later turn. A
// false answer lets the exhaustion rule go on to decide the result.
bool Zarvenik::_oyuncu_yeni_asker_cikarabilir_mi()
{
    if (kale_duello_modu && kale_duello_otomatik)
        return false;
    // Against the cap, not the current energy: energy refills every turn, the spending limit never does.
    const int sinir = std::min(savas_max_enerji_kullanim_limiti - savasta_kullanilan_enerji, max_enerji);
    // An aura already active for this side is left out below; otherwise it would count as a
    // possible purchase and keep the battle from ending.
    const bool aura_acik = kale_duello_aura.has("kale");
    for (const std::string_view birlik : _aktif_irk_askerlerini_al()) {
        const std::string tur(birlik);
        if (tur == "elf_aurasi" && aura_acik)
            continue;
        // With a spending limit of 25, 22 spent and an energy cap of 10, the limit is min(3, 10) =
        // 3: an unlocked unit costing 3 still counts, one costing 4 does not.
        if (_asker_acik_mi(tur) && _asker_enerji_maliyetini_al(tur) <= sinir)
            return true;
    }
    return false;
}

// The same question for the bots of both sides; a single bot with one affordable unit is enough
// for true. The defaults 25, 0 and 10 stand in for missing fields, so a bot without recorded
// spending has min(25, 10) = 10 to work with.
bool Zarvenik::_test_botlari_yeni_asker_cikarabilir_mi()
{
    for (const auto& [kimlik, deger] : test_bot_savas_durumlari) {
        (void)kimlik;
        if (!deger.is_dictionary())
            continue;
        const motor::Dictionary durum = deger.as_dictionary();
        const int sinir =
            static_cast<int>(std::min(durum.get_int("harcama_limiti", 25) - durum.get_int("harcanan", 0),
                                      durum.get_int("max_enerji", 10)));
        // Looked up for each bot's own side, since an aura active on one side does not stop the
        // other from buying it.
        const bool aura_acik = kale_duello_aura.has(durum.get_string("taraf", "kale"));
        for (const motor::Variant& v : durum.get_dictionary("uye").get_array("acik_askerler")) {
            const std::string tur = v.as_string();
            if (tur.empty() || (tur == "elf_aurasi" && aura_acik))
                continue;
            if (_asker_enerji_maliyetini_al(tur) <= sinir)
                return true;
        }
    }
    return false;
}

// Ends a PvP or castle test battle that can no longer change, and returns true if it did. Both
// sides must be out of affordable units and have no living unit left, because a survivor could
// still strike a castle. Castle health then decides: 30 against 18 is a win for the player's side,
// equal values are a draw.
bool Zarvenik::_enerji_tukenmesi_savas_sonucunu_kontrol_et()
{
    if (!test_savasi_aktif || (test_savas_turu != "pvp" && test_savas_turu != "kale"))
        return false;
    if (_oyuncu_yeni_asker_cikarabilir_mi() || _test_botlari_yeni_asker_cikarabilir_mi())
        return false;
    if (_tarafin_yasayan_askeri_var_mi("kale") || _tarafin_yasayan_askeri_var_mi("portal"))
        return false;
    if (ork_kale_cani > osmanli_portal_cani)
        _oyunu_bitir(true);
    else if (ork_kale_cani < osmanli_portal_cani)
        _oyunu_bitir(false);
    else
        _savasi_berabere_bitir();
    return true;
}

// Rewrites both health labels from the current values, so it has to be called after each change to
// either castle's health. The fast castle duel skips it.
void Zarvenik::_kale_canlarini_guncelle()
{
    if (kale_duello_hizli)
        return;
    // Applied at every refresh, because the left label changes its size and position with the
    // active race.
    const auto bicimle = [](motor::Label& yazi, motor::Vec2 boyut) {
        yazi.show();
        yazi.set_z_index(180);
        yazi.set_font_color(motor::Color{1.0, 1.0, 1.0, 1.0});
        yazi.set_horizontal_alignment(motor::HorizontalAlignment::Center);
        yazi.set_vertical_alignment(motor::VerticalAlignment::Center);
        yazi.set_font_size(24);
        yazi.set_size(boyut);
    };
    // Labels stand centred 121 px above the centre of their building's picture.
    const auto bina_ustune = [this](motor::Label& yazi, motor::Node* bina) {
        // 130 is half the 260 px label width: a building centred at x 400 gets a label from 270 to
        // 530. If the width changes, this offset must change with it.
        const motor::Vec2 merkez = _kontrol_merkezi_al(bina);
        Dil::konumla(&yazi, {merkez.x - 130.0, merkez.y - 121.0});
    };
    const bool duello = kale_duello_modu && !kale_duello_mac.empty();

    if (motor::Label* sol = ork_kale_label.get()) {
        std::string metin;
        if (aktif_oyuncu_irki == "nekromans") {
            // This race's text contains a line break, so the label is taller and stands at a fixed
            // place instead of above the building's picture.
            bicimle(*sol, {220.0, 70.0});
            Dil::konumla(sol, {155.0, 185.0});
            metin = Dil::cevir("Nekromans\nMezarlığı") + ": " + std::to_string(ork_kale_cani);
        } else {
            bicimle(*sol, {260.0, 40.0});
            bina_ustune(*sol, ork_kale_arkaplan.get());
            const std::string ad = test_savasi_aktif ? Dil::cevir("Saldıran Takım") : _oyuncu_kale_adi_al();
            metin = ad + ": " + std::to_string(ork_kale_cani);
        }
        // In a duel this replaces the text chosen above. Health is held at 0 for display, so a
        // castle struck down to -3 shows "0/50".
        if (duello) {
            metin = Dil::irk_adi(kale_duello_mac.get_dictionary("sol").get_string("irk")) + " · " +
                    std::to_string(std::max(0, ork_kale_cani)) + "/" + std::to_string(KALE_DUELLO_TAM_CAN);
        }
        sol->set_text(metin);
    }

    if (motor::Label* sag = osmanli_portal_label.get()) {
        bicimle(*sag, {260.0, 40.0});
        bina_ustune(*sag, osmanli_portal_arkaplan.get());
        const bool savunan = test_savasi_aktif && (test_savas_turu == "pvp" || test_savas_turu == "kale");
        std::string metin =
            Dil::cevir(savunan ? "Savunan Takım" : "Portal") + ": " + std::to_string(osmanli_portal_cani);
        if (duello) {
            metin = Dil::irk_adi(kale_duello_mac.get_dictionary("sag").get_string("irk")) + " · " +
                    std::to_string(std::max(0, osmanli_portal_cani)) + "/" +
                    std::to_string(KALE_DUELLO_TAM_CAN);
        }
        sag->set_text(metin);
    }
}

// Any race not named here, including an empty one, gets the orc castle's name.
// _kale_canlarini_guncelle writes the nekromans text itself and does not ask here for that race.
std::string Zarvenik::_oyuncu_kale_adi_al()
{
    if (aktif_oyuncu_irki == "elf")
        return Dil::cevir("Elf Evi");
    if (aktif_oyuncu_irki == "nekromans")
        return Dil::cevir("Nekromans Mezarlığı");
    if (aktif_oyuncu_irki == "iblis")
        return Dil::cevir("İblis Kapısı");
    return Dil::cevir("Ork Kalesi");
}

} // namespace oyun
