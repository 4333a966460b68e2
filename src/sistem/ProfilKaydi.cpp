// Profile store module: loading the player profile file into the battle scene's fields and saving it safely.
#include "sistem/ProfilKaydi.hpp"

#include "motor/clock.hpp"
#include "motor/console.hpp"
#include "motor/dialogs.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "sahne/zarvenik.hpp"
#include "sistem/ProfilAlanlari.hpp"
#include "sistem/ProfilDosyasi.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace oyun {

namespace fs = motor::fs;
namespace pa = profil_alanlari;
namespace pd = profil_dosyasi;

namespace {

std::vector<std::string_view> asi_ordu_anahtarlari()
{
    std::vector<std::string_view> anahtarlar;
    for (const Ordu& ordu : ASI_KOMUTAN_ORDULARI)
        anahtarlar.push_back(ordu.anahtar);
    return anahtarlar;
}

// A field value as the document holds it: containers are copied so that the world sync, which edits the
// document, never reaches into the running game's records.
motor::Variant belge_degeri(const motor::Variant& alan)
{
    if (alan.is_dictionary())
        return alan.as_dictionary().duplicate(true);
    if (alan.is_array())
        return alan.as_array().duplicate(true);
    return alan;
}

} // namespace

motor::Array ProfilKaydi::_pozitif_benzersiz_int_dizisi_al(const motor::Variant& kaynak)
{
    return pa::pozitif_benzersiz_int_dizisi(kaynak);
}

motor::Array ProfilKaydi::_benzersiz_string_dizisi_al(const motor::Variant& kaynak)
{
    return pa::benzersiz_string_dizisi(kaynak);
}

bool ProfilKaydi::_yedekten_kurtar()
{
    const auto simdi = static_cast<std::int64_t>(std::floor(motor::clock().unix_time()));
    return pd::yedekten_kurtar(oyun.yerel_oyuncu_kayit_yolu, simdi);
}

void ProfilKaydi::_kayit_hatasi_goster()
{
    if (hata_gosterildi)
        return;
    hata_gosterildi = true;
    motor::console_error("Oyuncu kaydı hatası: \"" + oyun.yerel_oyuncu_kayit_yolu + "\"");
    auto* kutu = oyun.add<motor::AcceptDialog>("KAYIT_HATASI_DIYALOGU");
    kutu->set_text(Zarvenik::Dil::cevir(std::string(KAYIT_HATASI_METNI)));
    kutu->set_ok_text(Zarvenik::Dil::cevir("Tamam"));
    kutu->confirmed.connect(kutu, [kutu] { kutu->queue_free(); });
    kutu->popup_centered();
}

void ProfilKaydi::_belgeyi_alanlara_oku(const motor::Dictionary& belge, std::vector<std::string>& kaybolanlar)
{
    std::int64_t acik_bolum = 1;
    for (const pa::ProfilAnahtari& satir : pa::PROFIL_ANAHTARLARI) {
        motor::Variant deger;
        switch (satir.tur) {
        case pa::AlanTuru::surum:
        case pa::AlanTuru::asker_gelisimleri:
        case pa::AlanTuru::teknolojiler:
            continue; // not read, or read at a later step
        case pa::AlanTuru::asi_ilerlemeleri: {
            static const std::vector<std::string_view> ordular = asi_ordu_anahtarlari();
            // A missing key is read as an empty object, which gives every army its chapter-0 record; only a
            // stored value that is not an object (null included) leaves the field empty.
            const motor::Variant* kayitli = belge.find(satir.anahtar);
            deger =
                pa::asi_ilerlemeleri_oku(kayitli ? *kayitli : motor::Variant(motor::Dictionary()), ordular);
            break;
        }
        case pa::AlanTuru::tamamlanan_bolum:
            deger = pa::deger_oku(satir, belge, acik_bolum - 1);
            break;
        default:
            deger = pa::deger_oku(satir, belge);
            break;
        }
        if (satir.anahtar == "en_yuksek_acik_bolum")
            acik_bolum = deger.as_int(1);
        if (const motor::Variant* kayitli = belge.find(satir.anahtar);
            kayitli && pa::okurken_kaybolur(satir, *kayitli, deger))
            kaybolanlar.emplace_back(satir.anahtar);
        oyun.alan_yaz(satir.alan, deger);
    }
    const motor::Variant* gelisimler = belge.find("asker_gelisimleri");
    if (gelisimler && !gelisimler->is_dictionary())
        kaybolanlar.emplace_back("asker_gelisimleri");
    oyun._asker_gelisimlerini_hazirla(belge.get_dictionary("asker_gelisimleri"));
}

bool ProfilKaydi::_sifirlanan_kaydi_koru()
{
    if (!sifirlanan_icerik_)
        return true;
    const auto simdi = static_cast<std::int64_t>(std::floor(motor::clock().unix_time()));
    const std::string kopya = oyun.yerel_oyuncu_kayit_yolu + ".reset." + std::to_string(simdi);
    if (!fs::write_atomic(kopya, *sifirlanan_icerik_)) {
        motor::console_error("Sıfırlanan değerleri olan oyuncu kaydı kenara alınamadı, kayıt yapılmadı: \"" +
                             oyun.yerel_oyuncu_kayit_yolu + "\"");
        return false;
    }
    motor::console_line("Sıfırlanan değerlerden önceki oyuncu kaydı kenara alındı: \"" + kopya + "\"");
    sifirlanan_icerik_.reset();
    return true;
}

void ProfilKaydi::_alanlari_belgeye_yaz(motor::Dictionary& belge)
{
    for (const pa::ProfilAnahtari& satir : pa::PROFIL_ANAHTARLARI) {
        if (satir.tur == pa::AlanTuru::surum)
            belge.set(satir.anahtar, pa::PROFIL_SURUMU);
        else
            belge.set(satir.anahtar, belge_degeri(oyun.alan_al(satir.alan)));
    }
}

void ProfilKaydi::_yerel_oyuncu_profilini_yukle()
{
    const std::string& yol = oyun.yerel_oyuncu_kayit_yolu;
    _yedekten_kurtar();

    // The world writes its castle owners, clan technologies and campaign rewards into the file first.
    if (oyun._deneme_dunyasi_al()) {
        pd::Okuma once = pd::oku(yol);
        if (once.durum == pd::OkumaDurumu::tamam)
            (void)oyun._deneme_dunyasi_json_yaz(yol, oyun._harita_profilini_esitle(once.belge));
    }

    pd::Okuma okuma = pd::oku(yol);
    switch (okuma.durum) {
    case pd::OkumaDurumu::yok:
        // A new player: the fields keep their defaults and nothing is written until the first save.
        oyun.oyuncu_teknoloji_puani = 0;
        oyun.klan_bagis_puani = 0;
        oyun._asker_gelisimlerini_hazirla({});
        oyun._gunluk_haklari_gerekirse_yenile();
        oyun._giris_odulu_bugunku_girisi_kaydet();
        return;
    case pd::OkumaDurumu::acilamadi:
    case pd::OkumaDurumu::bozuk:
        // A file that is there but cannot be used is not a new player: the player is told, and every save
        // refuses to replace it. The game still runs on default fields, and the default army records are
        // what lets the race's first two units be fielded in this run; they are built in memory only.
        oyun._asker_gelisimlerini_hazirla({});
        _kayit_hatasi_goster();
        return;
    case pd::OkumaDurumu::tamam:
        break;
    }
    const motor::Dictionary& belge = okuma.belge;
    std::vector<std::string> kaybolanlar;
    _belgeyi_alanlara_oku(belge, kaybolanlar);

    // Both run: the day's reset and the login count are each worth a save.
    bool degisti = oyun._gunluk_haklari_gerekirse_yenile();
    degisti = oyun._giris_odulu_bugunku_girisi_kaydet() || degisti;

    for (const pa::ProfilAnahtari& satir : pa::PROFIL_ANAHTARLARI) {
        if (satir.tur != pa::AlanTuru::teknolojiler)
            continue;
        const motor::Dictionary bilinen = satir.anahtar == "oyuncu_teknolojileri"
                                              ? varsayilan_oyuncu_teknolojileri()
                                              : varsayilan_klan_teknolojileri();
        auto& alan =
            satir.anahtar == "oyuncu_teknolojileri" ? oyun.oyuncu_teknolojileri : oyun.klan_teknolojileri;
        const motor::Variant* kayitli = belge.find(satir.anahtar);
        pa::teknolojileri_oku(alan, kayitli ? *kayitli : motor::Variant(), bilinen);
        if (kayitli && pa::okurken_kaybolur(satir, *kayitli, alan, bilinen))
            kaybolanlar.emplace_back(satir.anahtar);
    }
    if (!kaybolanlar.empty()) {
        std::string liste;
        for (const std::string& anahtar : kaybolanlar)
            liste += (liste.empty() ? "" : ", ") + anahtar;
        motor::console_error("Oyuncu kaydındaki geçersiz değerler varsayılana döndü: " + liste + " (\"" +
                             yol + "\")");
        sifirlanan_icerik_ = std::move(okuma.icerik);
    }

    for (const Ordu& irk : IRK_ASKER_LISTESI) {
        if (irk.anahtar == oyun.aktif_oyuncu_irki) {
            oyun.secili_asker_turu = std::string(irk.birlikler.front());
            break;
        }
    }

    if (degisti)
        oyun._yerel_oyuncu_profilini_kaydet();
}

bool ProfilKaydi::_yerel_oyuncu_profilini_kaydet()
{
    if (oyun.kale_duello_modu)
        return false;
    oyun._gunluk_haklari_gerekirse_yenile();

    const std::string& yol = oyun.yerel_oyuncu_kayit_yolu;
    pd::Okuma mevcut = pd::oku(yol);
    motor::Dictionary belge;
    if (mevcut.durum == pd::OkumaDurumu::tamam) {
        belge = mevcut.belge;
    } else if (mevcut.durum != pd::OkumaDurumu::yok) {
        // A file we cannot read is never overwritten: it may be all the player has.
        _kayit_hatasi_goster();
        return false;
    }

    _alanlari_belgeye_yaz(belge);

    // The world credits its campaign rewards into the document and the running game. If the file is not
    // replaced after that, the credit must not stay in memory: the document that records it as paid is
    // lost, so the world would credit it again at the next save.
    const std::int64_t bagis_oncesi = oyun.klan_bagis_puani;
    if (oyun._deneme_dunyasi_al()) {
        belge = oyun._harita_profilini_esitle(belge);
        const std::int64_t yeni = pa::tam_sayi(belge.get("klan_bagis_puani")).value_or(oyun.klan_bagis_puani);
        oyun.klan_bagis_puani = std::max<std::int64_t>(0, yeni);
    }

    // The engine opens and writes P + ".tmp" in one call, so a failure to open it is seen here, after the
    // world step; the world step changes nothing but the document and the credit restored below.
    const std::string metin = motor::json::write(belge, motor::json::Indent::Tab);
    const bool p_vardi = mevcut.durum == pd::OkumaDurumu::tamam;
    if (!_sifirlanan_kaydi_koru() ||
        !pd::belgeyi_yerine_yaz(yol, metin, p_vardi ? &mevcut.icerik : nullptr)) {
        oyun.klan_bagis_puani = bagis_oncesi;
        _kayit_hatasi_goster();
        return false;
    }

    hata_gosterildi = false;
    oyun._deneme_oyuncusunu_yayinla();
    return true;
}

} // namespace oyun
