// Quick-complete of a won story level, patrol level or rebel chapter; the automatic login gifts' scene hook.
#include "gelisim/OdulKurallari.hpp"
#include "motor/format.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cstdint>

namespace oyun {

namespace {

bool sayi_listesinde(const motor::Array& liste, std::int64_t deger)
{
    return std::any_of(liste.begin(), liste.end(),
                       [&](const motor::Variant& v) { return v.is_number() && v.as_int() == deger; });
}

} // namespace

int Zarvenik::_hizli_tamamla_hedefi_al(const std::string& tur, const std::string& irk)
{
    if (tur == "hikaye")
        return std::clamp(en_yuksek_tamamlanan_bolum, 0, 50);
    if (tur == "devriye") {
        // Patrols open at story level 5, and a patrol level is never repeated beyond the story's progress.
        if (en_yuksek_tamamlanan_bolum < 5)
            return 0;
        return std::clamp(std::min(en_yuksek_kazanilan_devriye, en_yuksek_tamamlanan_bolum), 0, 50);
    }
    if (tur == "asi" && asi_ordusu_bul(irk))
        return static_cast<int>(
            std::clamp<std::int64_t>(_asi_komutan_ilerlemesi_al(irk).get_int("tamamlanan"), 0, 50));
    return 0;
}

motor::Dictionary Zarvenik::_hizli_tamamla(const std::string& tur, const std::string& irk, int adet)
{
    motor::Dictionary sonuc{
        {"adet", 0}, {"miktar", 0}, {"yazi", Dil::cevir("Tamamlanmış bölüm veya günlük hak bulunamadı.")}};
    const int hedef = _hizli_tamamla_hedefi_al(tur, irk);
    if (hedef <= 0 || adet <= 0)
        return sonuc;
    // A repeat pays the repeat amount only, so the target's first win must already be paid.
    if (tur == "hikaye" && !sayi_listesinde(hikaye_ilk_odulu_alinan_bolumler, hedef))
        return sonuc;
    if (tur == "asi" && !sayi_listesinde(_asi_komutan_ilerlemesi_al(irk).get_array("oduller"), hedef))
        return sonuc;

    const int tekrar = std::min(adet, _gunluk_kalan_hak_al(tur));
    int odenen_adet = 0;
    std::int64_t toplam = 0;
    for (int i = 0; i < tekrar; ++i) {
        // With a world this takes one of its rights; without one only a rebel repeat takes a profile right
        // here (story and patrol repeats are counted by their rewards).
        if (!_deneme_savas_hakki_kullan(tur))
            break;
        std::int64_t odenen = 0;
        if (tur == "hikaye" || tur == "devriye") {
            const motor::Dictionary odul = tur == "hikaye" ? _hikaye_zafer_odulunu_ver(hedef)
                                                           : _osmanli_devriyesi_zafer_odulunu_ver(hedef);
            if (odul.get_bool("verildi"))
                odenen = odul.get_int("miktar");
        } else {
            // The rebel reward reads the running battle's army and chapter; this repeat lends them.
            const int eski_bolum = bolum_no;
            aktif_asi_komutan_irki = irk;
            bolum_no = hedef;
            const std::int64_t onceki_parca = ortak_asker_parcasi;
            _asi_komutan_zaferini_kaydet();
            bolum_no = eski_bolum;
            aktif_asi_komutan_irki.clear();
            odenen = std::max<std::int64_t>(0, ortak_asker_parcasi - onceki_parca);
        }
        // Each repeat is a battle of its own: its reward is settled whatever it paid.
        deneme_aktif_savas_turu.clear();
        deneme_odul_verildi = true;
        if (odenen <= 0)
            break;
        ++odenen_adet;
        toplam += odenen;
    }

    if (odenen_adet > 0) {
        sonuc.set("adet", odenen_adet);
        sonuc.set("miktar", toplam);
        const std::string birim =
            Dil::cevir(tur == "devriye" ? "Kişisel Teknoloji Puanı" : "Ortak Asker Parçası");
        sonuc.set("yazi",
                  motor::format(Dil::cevir("%d tekrar tamamlandı.\n+%d %s"), {odenen_adet, toplam, birim}));
    }
    return sonuc;
}

void Zarvenik::_deneme_giris_hediyelerini_al()
{
    static_cast<OdulKurallari*>(_duzen_modulu_al(OdulKurallari::KIMLIK))->_deneme_giris_hediyelerini_al();
}

} // namespace oyun
