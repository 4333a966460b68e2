// The server battle view's display: the first layout, the server's properties, the replay of a turn's
// frames, the matching of shown soldiers to server units, death pictures and the end-of-battle report.
#include "cevrimici/TamSunucuOyunu.hpp"
#include "cevrimici/sunucu_savasi.hpp"

#include "ag/OyunSunucusu.hpp"
#include "motor/console.hpp"
#include "motor/scene_tree.hpp"
#include "motor/sprite.hpp"
#include "motor/timer.hpp"
#include "motor/tween.hpp"
#include "savas/asker.hpp"
#include "savas/rapor_perdesi.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace oyun {

namespace {

using namespace sunucu_savasi;

constexpr const char* RAPOR_PERDESI_ADI = "SUNUCU_RAPOR_PERDESI";
constexpr const char* DUELLO_DAVETI_ADI = "CANLI_DUELLO_DAVETI";

// Fields the server's properties never write, whatever group they are in: the client keeps them.
constexpr std::array<std::string_view, 14> ISTEMCI_ALANLARI = {
    "askerler",          "server_result",          "server_title",         "view",
    "view_args",         "visual_next_id",         "server_error",         "slota_secilecek_asker",
    "secili_slotlar",    "tur_isleniyor",          "bekleyen_pve_tur_sayisi", "aktif_tur_baslangic_ms",
    "kale_duello_hizli", "kale_duello_modu",
};

bool istemci_alani_mi(std::string_view ad)
{
    return std::find(ISTEMCI_ALANLARI.begin(), ISTEMCI_ALANLARI.end(), ad) != ISTEMCI_ALANLARI.end();
}

bool bitti_mi(std::string_view durum)
{
    return durum == "win" || durum == "loss" || durum == "draw";
}

// The display nodes of a unit that glide to a new cell: picture, stat box, bar, stars.
constexpr std::size_t KAYAN_DUGUM_SAYISI = 4;
motor::CanvasItem* kayan_dugum(const Asker& asker, std::size_t i)
{
    switch (i) {
    case 0:
        return asker.label.get();
    case 1:
        return asker.can_yazisi.get();
    case 2:
        return asker.can_bar.get();
    default:
        return asker.yildiz_yazisi.get();
    }
}
struct Konumlar
{
    std::array<motor::CanvasItem*, KAYAN_DUGUM_SAYISI> dugum{};
    std::array<motor::Vec2, KAYAN_DUGUM_SAYISI> konum{};
};

void dugumu_kaldir(motor::Node* dugum)
{
    if (!dugum)
        return;
    dugum->set_name("ESKI_" + dugum->name());
    dugum->queue_free();
}

} // namespace

bool TamSunucuOyunu::_sirali_sunucu_savasi_mi() const
{
    const motor::Dictionary savas = _durum().get_dictionary("battle");
    return savas.get_bool("group", false) || savas.get_bool("duel", false);
}

motor::Task<void> TamSunucuOyunu::_savas_goruntusu_yukle()
{
    const motor::Dictionary savas = _durum().get_dictionary("battle");
    const std::string durum = savas.get_string("status");
    const bool grup = savas.get_bool("group", false);
    const bool duello = savas.get_bool("duel", false);
    const bool sirali = grup || duello;
    const int tur_no = static_cast<int>(savas.get_int("round", 0));
    const bool gonderildi = savas.get_bool("submitted", false);

    // The same turn number again: the other players have not moved yet, nothing is redrawn.
    if (sirali && sunucu_savas_aktif && durum == "active" && tur_no == son_grup_turu) {
        if (motor::Button* b = tur_butonu.get())
            b->set_disabled(gonderildi);
        co_return;
    }
    // The poll goes on while a finished group battle or duel stays on screen: its report is drawn once, not
    // replayed every two seconds.
    if (sirali && sunucu_savas_aktif && oyun_bitti && bitti_mi(durum) && tur_no == son_grup_turu)
        co_return;
    if (sirali)
        son_grup_turu = tur_no;
    const std::uint64_t bu_gorunum = ++savas_gorunumu_no;
    const motor::Dictionary ozellikler = savas.get_dictionary("properties");

    if (!sunucu_savas_aktif) {
        gorsel_kuruluyor = true;
        // Freed now, not after the frame: the battlefield must not be drawn under a stale menu.
        if (motor::ColorRect* katman = bolum_secim_katmani.get())
            katman->free();
        bolum_secim_katmani.reset();
        if (motor::Node* davet = find_child(DUELLO_DAVETI_ADI, false))
            dugumu_kaldir(davet);
        // What an earlier battle left: its curtain and its tip (this battle schedules its own).
        dugumu_kaldir(find_child(RAPOR_PERDESI_ADI, false));
        dugumu_kaldir(find_child("ILK_SAVAS_IPUCU", false));
        if (!duello) {
            dugumu_kaldir(find_child("DUELLO_SURESI", false));
            dugumu_kaldir(find_child("DUELLO_CEKIL", false));
        }
        _savas_askerlerini_temizle();
        sunucu_birimleri.clear();
        const int bolum = static_cast<int>(std::max<std::int64_t>(1, ozellikler.get_int("bolum_no", 1)));
        Zarvenik::_bolumu_yukle(bolum, "hikaye");
        sunucu_savas_aktif = true;
        gorsel_kuruluyor = false;
    }

    _battle_properties(ozellikler);
    if (aktif_savas_slot_sayisi > 2)
        _harita_boss_slotlarini_goster();
    else
        _normal_savas_slotlarini_goster();

    const double butce = ag_sonraki_gorsel_butce >= 0.0 ? ag_sonraki_gorsel_butce : TUR_GORSEL_BEKLEME_BUTCESI;
    ag_sonraki_gorsel_butce = -1.0;
    const motor::Array kareler = savas.get_array("frames");
    const std::vector<double> sureler = kare_sureleri(kareler, butce);
    for (std::size_t i = 0; i < kareler.size(); ++i) {
        const motor::Dictionary kare = kareler[i].as_dictionary();
        co_await _birimleri_goster(kare.get_array("units"), kare.get_dictionary("animations"), sureler[i]);
        // A newer display took over, or the battle was left meanwhile.
        if (bu_gorunum != savas_gorunumu_no || !sunucu_savas_aktif)
            co_return;
    }
    co_await _birimleri_goster(savas.get_array("units"), savas.get_dictionary("animations"), 0.0);
    if (bu_gorunum != savas_gorunumu_no || !sunucu_savas_aktif)
        co_return;

    savas_raporu = _sayilari_duzelt(savas.get_dictionary("report")).as_dictionary();
    _kale_canlarini_guncelle();
    _enerji_gorunumunu_guncelle();
    _bolum_label_guncelle();
    if (duello) {
        if (motor::Label* baslik = bolum_label.get())
            baslik->set_text(Dil::cevir("DOSTLUK DÜELLOSU · PUAN VE ÖDÜL YOK"));
        _duel_savas_dugmeleri();
    }

    oyun_bitti = bitti_mi(durum);
    tur_isleniyor = kuyruk_isleniyor;
    _tur_kuyrugu_gorunumunu_guncelle();
    if (grup) {
        if (motor::Button* b = tur_butonu.get())
            b->set_disabled(gonderildi);
    }
    if (!oyun_bitti)
        co_return;

    dugumu_kaldir(find_child("ILK_SAVAS_IPUCU", false));
    tur_kuyrugu = motor::Array();
    rapor_perdesi_ekle(*this, RAPOR_PERDESI_ADI);
    _savas_sonucunu_raporla(savas.get_string("title"));
    if (motor::Button* devam = sonuc_devam_butonu.get())
        devam->set_text(Dil::cevir("DEVAM"));
}

void TamSunucuOyunu::_battle_properties(const motor::Dictionary& ozellikler)
{
    for (const auto& [anahtar, deger] : ozellikler) {
        if (!anahtar.is_string())
            continue;
        const std::string_view ad = anahtar.as_string_view();
        // Names that are no field of the scene are the server's own business.
        if (istemci_alani_mi(ad) || (!isimli_alan_bul(ad) && !_yerel_alan_mi(ad)))
            continue;
        // Only the battle group: a field of the profile or local group is refused with a console line.
        _alan_yaz(ad, deger, AlanGrubu::Savas);
    }
}

motor::Task<void> TamSunucuOyunu::_birimleri_goster(motor::Array birimler, motor::Dictionary animasyonlar,
                                                    double sure)
{
    struct Kayma
    {
        motor::Weak<motor::CanvasItem> dugum;
        motor::Vec2 eski;
        motor::Vec2 yeni;
    };
    const bool hareketli = sure > 0.0 && is_inside_tree() && !kale_duello_hizli;
    std::vector<Kayma> kaymalar;

    ag_gorseli_yukleniyor = true;
    std::map<std::string, std::shared_ptr<Asker>, std::less<>> sonuc;
    for (std::size_t i = 0; i < birimler.size(); ++i) {
        std::string hata;
        const std::optional<SunucuBirimi> b = birimi_oku(birimler[i], aktif_savas_slot_sayisi, hata);
        if (!b) {
            motor::console_error(hata);
            // A known unit keeps what it showed; a bad record is no reason to kill it.
            const std::string kimlik = birim_kimligi(birimler[i].as_dictionary().get("network_id"));
            if (auto eski = sunucu_birimleri.find(kimlik); eski != sunucu_birimleri.end())
                sonuc.emplace(kimlik, eski->second);
            continue;
        }
        if (sonuc.count(b->kimlik)) {
            motor::console_error("Sunucu birimi " + b->kimlik + " aynı listede iki kez geldi; ikincisi atlandı.");
            continue;
        }
        std::shared_ptr<Asker> asker;
        if (auto bulunan = sunucu_birimleri.find(b->kimlik); bulunan != sunucu_birimleri.end()) {
            asker = bulunan->second;
        } else {
            const std::size_t once = askerler.size();
            _asker_cikar(b->tur, b->slot, b->taraf, b->yildiz, b->konum);
            if (askerler.size() == once) {
                motor::console_error("Sunucu birimi " + b->kimlik + " çıkarılamadı; sonraki durumda denenecek.");
                continue;
            }
            asker = askerler.back();
        }
        const bool yurudu = asker->konum != b->konum;

        Konumlar eski_konumlar{};
        for (std::size_t d = 0; d < KAYAN_DUGUM_SAYISI; ++d)
            if (motor::CanvasItem* dugum = kayan_dugum(*asker, d)) {
                eski_konumlar.dugum[d] = dugum;
                eski_konumlar.konum[d] = dugum->position();
            }

        for (const auto& [anahtar, deger] : birimler[i].as_dictionary()) {
            if (!anahtar.is_string() || asker_dugum_alani_mi(anahtar.as_string_view()))
                continue;
            asker_alani_yaz(*asker, anahtar.as_string_view(), _sayilari_duzelt(deger));
        }
        // The checked values stand, whatever form the record gave them in.
        asker->slot = b->slot;
        asker->konum = b->konum;
        asker->taraf = b->taraf;
        asker->tur = b->tur;
        asker->yildiz = b->yildiz;
        _askeri_yerine_koy(*asker);
        _asker_yazisini_guncelle(*asker);

        const motor::Variant* adlandirilan = animasyonlar.find(b->kimlik);
        const bool saldiri_adlandi = adlandirilan && adlandirilan->as_string_view() == "saldiri";
        std::string animasyon;
        if (adlandirilan && adlandirilan->is_string())
            animasyon = adlandirilan->as_string();
        else if (yurudu || asker->ag_animasyon.empty())
            animasyon = "yurume";
        else
            animasyon = asker->ag_animasyon;
        // An attack is replayed every time it is sent, even twice in a row.
        if (animasyon != asker->ag_animasyon || saldiri_adlandi) {
            _asker_animasyonunu_degistir(*asker, animasyon);
            if (auto* sprite = motor::cast_to<motor::AnimatedSprite2D>(asker->label.get()))
                sprite->set_speed_scale(animasyon == "saldiri" ? AG_SALDIRI_HIZI : 1.0);
            asker->ag_animasyon = animasyon;
            if (animasyon == "saldiri")
                _asker_saldiri_efekti_cal(*asker);
        }

        if (hareketli) {
            for (std::size_t d = 0; d < KAYAN_DUGUM_SAYISI; ++d) {
                motor::CanvasItem* dugum = kayan_dugum(*asker, d);
                if (!dugum || dugum != eski_konumlar.dugum[d])
                    continue;
                const motor::Vec2 eski = eski_konumlar.konum[d];
                const motor::Vec2 yeni = dugum->position();
                const motor::Vec2 fark = yeni - eski;
                if (fark.x * fark.x + fark.y * fark.y > 0.01) {
                    dugum->set_position(eski);
                    kaymalar.push_back({motor::Weak<motor::CanvasItem>(dugum), eski, yeni});
                }
            }
        }
        sonuc.emplace(b->kimlik, std::move(asker));
    }

    for (const auto& [kimlik, asker] : sunucu_birimleri) {
        if (sonuc.count(kimlik) || !asker)
            continue;
        // The structured binding is captured by a named reference: clang 14 cannot capture one directly.
        std::erase_if(askerler, [&birim = asker](const std::shared_ptr<Asker>& a) { return a == birim; });
        motor::spawn(this, _olum_gorselini_sonlandir(asker));
    }
    ag_gorseli_yukleniyor = false;
    sunucu_birimleri = std::move(sonuc);

    if (!hareketli)
        co_return;
    // Each glide belongs to its node, so it dies with it; the wait is the scene's.
    std::vector<motor::Weak<motor::Tween>> tweenler;
    for (const Kayma& k : kaymalar) {
        motor::CanvasItem* dugum = k.dugum.get();
        if (!dugum)
            continue;
        if (motor::Tween* t = motor::create_tween(dugum)) {
            t->tween_property(dugum, motor::TweenProperty::Position, k.yeni, sure)
                .set_trans(motor::Trans::Linear);
            tweenler.emplace_back(t);
        }
    }
    co_await motor::wait(this, std::max(0.01, sure));
    // Nodes may have died meanwhile; the live ones end exactly where the state put them.
    for (const motor::Weak<motor::Tween>& t : tweenler)
        if (motor::Tween* tw = t.get())
            tw->kill();
    for (const Kayma& k : kaymalar)
        if (motor::CanvasItem* dugum = k.dugum.get())
            dugum->set_position(k.yeni);
}

motor::Task<void> TamSunucuOyunu::_olum_gorselini_sonlandir(std::shared_ptr<Asker> asker)
{
    if (!asker)
        co_return;
    if (motor::Label* n = asker->can_yazisi.get())
        n->hide();
    if (motor::ColorRect* n = asker->can_bar.get())
        n->hide();
    if (motor::Label* n = asker->yildiz_yazisi.get())
        n->hide();
    if (motor::CanvasItem* n = asker->aura_gorseli.get())
        n->hide();
    if (_asker_animasyonlu_mu(*asker)) {
        _asker_animasyonunu_degistir(*asker, "olum");
        if (is_inside_tree())
            co_await motor::wait(this, 1.0 * SAVAS_BEKLEME_HIZ_CARPANI);
    }
    motor::Node* dugumler[] = {asker->label.get(), asker->can_yazisi.get(), asker->can_bar.get(),
                               asker->yildiz_yazisi.get(), asker->aura_gorseli.get()};
    for (motor::Node* dugum : dugumler)
        if (dugum && !dugum->is_queued_for_deletion())
            dugum->queue_free();
}

} // namespace oyun
