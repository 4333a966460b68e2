// Elf abilities: the archers' critical and double hits, the old tree's stones, and the elf aura (the player's
// with its ring, heal, armour and ranged ward; the rebel army's heal; the castle duel's hand-over).
#include "gorsel/gorsel_yollari.hpp"
#include "motor/console.hpp"
#include "motor/format.hpp"
#include "motor/label.hpp"
#include "motor/sprite.hpp"
#include "motor/tween.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"
#include "yetenekler/yetenek_ortak.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace oyun {

// Type and side tests compare against views: a length check settles most of them without a byte compare.
using namespace std::string_view_literals;
using yetenek::hala_sahada;

namespace {

constexpr double KRITIK_SANSI = 0.2;
constexpr double KRITIK_CARPANI = 2.5;
constexpr double CIFT_VURUS_ARTISI = 0.1;
constexpr double CIFT_VURUS_SINIRI = 0.7;
constexpr double MENZILLI_ENGEL_SANSI = 0.2;

constexpr int YASLI_AGAC_PERIYODU = 3;
constexpr std::size_t YASLI_AGAC_TAS_SAYISI = 2;
constexpr double TAS_ONCESI_BEKLEME = 0.35;
constexpr double TAS_SONRASI_BEKLEME = 0.15;
constexpr double TAS_UCUS_SURESI = 0.28;
constexpr int TAS_FONT_BOYUTU = 32;
constexpr motor::Vec2 TAS_BOYUTU{40.0, 44.0};
const motor::Color TAS_RENGI{0.55f, 0.55f, 0.55f, 1.0f};
constexpr int TAS_KATMANI = 220;

constexpr std::array<int, 3> AURA_IYILESMESI = {5, 10, 20};

constexpr int HALKA_KATMANI = 24;
const motor::Color HALKA_RENGI{1.0f, 1.0f, 1.0f, 0.85f};
// The ring's pulse runs at its own pace: the battle's speed-up does not shorten it.
constexpr double HALKA_NABZI_SURESI = 0.65;
constexpr float HALKA_SONUK_ALFA = 0.28f;
constexpr float HALKA_PARLAK_ALFA = 0.9f;
constexpr motor::Vec2 AGAC_HALKA_OLCEGI{0.115, 0.04};
constexpr motor::Vec2 HALKA_OLCEGI{0.09, 0.035};
constexpr motor::Vec2 AGAC_HALKA_OFSETI{43.0, 90.0};
constexpr motor::Vec2 HALKA_OFSETI{43.0, 95.0};
// Where a ring goes when its unit's cell has no node: just below the unit's picture.
constexpr motor::Vec2 HALKA_YEDEK_OFSETI{0.0, 18.0};


bool kale_tarafi(const Asker& a)
{
    return a.taraf == "kale"sv;
}

// The player's aura armour, at most what its star gives, granted once whichever hook comes first.
void aura_zirhini_ver(Zarvenik& oyun, Asker& a)
{
    const int istenen = oyun._elf_aurasi_zirh_bonusunu_al();
    const int verilen = a.elf_aurasi_zirh_bonus.value_or(0);
    if (istenen - verilen <= 0)
        return;
    a.zirh += istenen - verilen;
    a.elf_aurasi_zirh_bonus = istenen;
}

motor::Task<bool> tas_turu(Zarvenik& oyun, std::shared_ptr<Asker> agac, std::vector<std::shared_ptr<Asker>> hedefler)
{
    if (yetenek::animasyonlu(oyun, *agac))
        oyun._asker_animasyonunu_degistir(*agac, "saldiri");
    co_await oyun._tur_bekle(TAS_ONCESI_BEKLEME);
    for (const std::shared_ptr<Asker>& hedef : hedefler) {
        if (oyun.oyun_bitti || !oyun.askerler_icinde_mi(agac.get()))
            co_return true;
        if (!hala_sahada(oyun, *hedef))
            continue;
        co_await oyun._tas_firlatma_animasyonu_oynat(agac, hedef);
        // The stone's flight lets the battle move on: both are looked at again before it lands.
        if (oyun.oyun_bitti || !oyun.askerler_icinde_mi(agac.get()))
            co_return true;
        if (!hala_sahada(oyun, *hedef))
            continue;
        co_await oyun._askere_duz_hasar_uygula(agac, hedef, "Yaşlı Ağaç taş saldırısıyla asker öldü:");
        co_await oyun._tur_bekle(TAS_SONRASI_BEKLEME);
    }
    if (oyun.askerler_icinde_mi(agac.get()) && yetenek::animasyonlu(oyun, *agac))
        oyun._asker_animasyonunu_degistir(*agac, "yurume");
    co_return true;
}

} // namespace

// ---- Critical hit and double hit ----

bool Zarvenik::_elf_kritikci_mi(const Asker* asker)
{
    return asker && (asker->tur == "okcu_elf"sv || asker->tur == "karanlik_elf"sv);
}

void Zarvenik::_elf_kritik_saldiri_hazirla(Asker& saldiran)
{
    if (!_elf_kritikci_mi(&saldiran))
        return;
    saldiran.gecici_hasar_katsayisi = 1.0;
    saldiran.gecici_elf_kritik = false;
    if (_kale_duello_olasilik() > KRITIK_SANSI)
        return;
    saldiran.gecici_hasar_katsayisi = KRITIK_CARPANI;
    saldiran.gecici_elf_kritik = true;
    // A hidden battle writes no line: each one is a flushed write.
    if (!kale_duello_hizli)
        motor::console_trace("Elf kritik vuruş hazırladı: " + saldiran.tur);
}

void Zarvenik::_elf_kritik_saldiri_temizle(Asker& saldiran)
{
    // A record that never carried the keys already reads as factor 1.0 and no critical hit.
    if (saldiran.gecici_hasar_katsayisi)
        saldiran.gecici_hasar_katsayisi = 1.0;
    if (saldiran.gecici_elf_kritik)
        saldiran.gecici_elf_kritik = false;
}

void Zarvenik::_elf_kritik_sonucunu_isle(Asker& saldiran)
{
    if (!_elf_kritikci_mi(&saldiran) || !saldiran.gecici_elf_kritik.value_or(false))
        return;
    saldiran.elf_cift_vurus_ihtimali =
        std::min(CIFT_VURUS_SINIRI, saldiran.elf_cift_vurus_ihtimali.value_or(0.0) + CIFT_VURUS_ARTISI);
}

bool Zarvenik::_elf_cift_vurus_aktif_mi(Asker& saldiran)
{
    if (!_elf_kritikci_mi(&saldiran))
        return false;
    const double sans = saldiran.elf_cift_vurus_ihtimali.value_or(0.0);
    return sans > 0.0 && _kale_duello_olasilik() <= sans;
}

// ---- Ranged ward ----

bool Zarvenik::_elf_aurasi_menzilli_hasari_engelledi(const Asker& saldiran, const Asker& hedef)
{
    // Every hit of the battle asks: the cheap tests first, and the draw only when all the others hold.
    if (saldiran.menzil <= 1)
        return false;
    if (kale_duello_modu) {
        if (kale_duello_aura.get_int(hedef.taraf, 0) < 3)
            return false;
    } else if (!elf_aurasi_aktif || elf_aurasi_yildizi < 3 || !kale_tarafi(hedef)) {
        return false;
    }
    return _kale_duello_olasilik() <= MENZILLI_ENGEL_SANSI;
}

// ---- Old tree ----

std::vector<std::shared_ptr<Asker>> Zarvenik::_yasli_agac_hedefleri_bul(const std::shared_ptr<Asker>& asker)
{
    std::vector<std::shared_ptr<Asker>> hedefler;
    if (!asker)
        return hedefler;
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (!a || a == asker || a->oluyor || a->taraf == asker->taraf || a->slot != asker->slot)
            continue;
        // Ahead or behind alike.
        if (std::abs(a->konum - asker->konum) <= asker->menzil)
            hedefler.push_back(a);
    }
    // Farthest first; at equal distance, spawn order.
    const int konum = asker->konum;
    std::stable_sort(hedefler.begin(), hedefler.end(),
                     [konum](const std::shared_ptr<Asker>& x, const std::shared_ptr<Asker>& y) {
                         return std::abs(x->konum - konum) > std::abs(y->konum - konum);
                     });
    if (hedefler.size() > YASLI_AGAC_TAS_SAYISI)
        hedefler.resize(YASLI_AGAC_TAS_SAYISI);
    return hedefler;
}

motor::Task<bool> Zarvenik::_yasli_agac_ozel_tur_baslat(const std::shared_ptr<Asker>& asker)
{
    if (!asker || asker->tur != "yasli_agac"sv || !hala_sahada(*this, *asker))
        return {};
    const int sayac = ++asker->ozel_tur_sayaci;
    if (sayac % YASLI_AGAC_PERIYODU != 0) {
        // A waiting turn: an enemy ahead in reach keeps the tree standing; with none it acts as any unit.
        if (!_hedef_bul(asker))
            return {};
        if (!kale_duello_hizli)
            motor::console_trace(motor::format("Yaşlı Ağaç bekliyor. Tur: %d", {sayac}));
        return yetenek::dogru();
    }
    std::vector<std::shared_ptr<Asker>> hedefler = _yasli_agac_hedefleri_bul(asker);
    if (hedefler.empty())
        return {};
    return tas_turu(*this, asker, std::move(hedefler));
}

motor::Task<void> Zarvenik::_tas_firlatma_animasyonu_oynat(std::shared_ptr<Asker> saldiran,
                                                          std::shared_ptr<Asker> hedef)
{
    // Outside a tree no tween would ever end the flight.
    if (kale_duello_hizli || !saldiran || !hedef || !is_inside_tree())
        co_return;
    const motor::Vec2 baslangic = _asker_ekran_merkezi_al(saldiran.get());
    const motor::Vec2 bitis = _asker_ekran_merkezi_al(hedef.get());
    if (baslangic == motor::Vec2{} || bitis == motor::Vec2{})
        co_return;
    auto tas = std::make_unique<motor::Label>("TAS");
    tas->set_text("\u25CF");
    tas->set_text_direction(motor::TextDirection::LTR);
    tas->set_font_size(TAS_FONT_BOYUTU);
    tas->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    tas->set_vertical_alignment(motor::VerticalAlignment::Center);
    tas->set_size(TAS_BOYUTU);
    tas->set_modulate(TAS_RENGI);
    tas->set_z_index(TAS_KATMANI);
    tas->set_mouse_filter(motor::MouseFilter::Ignore);
    // The stone's centre is on the unit's.
    const motor::Vec2 yarim = TAS_BOYUTU * 0.5;
    tas->set_position(to_local(baslangic) - yarim);
    motor::Weak<motor::Label> zayif(Dil::kontrol_ekle(this, std::move(tas)));
    motor::Label* eklenen = zayif.get();
    if (!eklenen)
        co_return;
    // The scene owns the flight, so the stone is freed when it lands even if the label went first.
    if (motor::Tween* ucus = motor::create_tween(this)) {
        ucus->tween_property(eklenen, motor::TweenProperty::Position, to_local(bitis) - yarim,
                             _savas_suresi_al(TAS_UCUS_SURESI));
        co_await motor::tween_finished(ucus);
    }
    if (motor::Label* kalan = zayif.get())
        kalan->queue_free();
}

// ---- Aura purchase and values ----

void Zarvenik::_elf_aurasini_aktif_et(int yildiz)
{
    const int maliyet = _asker_enerji_maliyetini_al("elf_aurasi");
    if (kale_duello_modu) {
        // The duel aura: once per side and duel, whatever the race.
        if (!kale_duello_aura.has("kale") && _savas_enerji_harca(maliyet))
            _kale_duello_aura_ac("kale", yildiz);
        return;
    }
    if (aktif_oyuncu_irki != "elf")
        return;
    if (elf_aurasi_aktif) {
        motor::console_line("Elf Aurası zaten aktif.");
        return;
    }
    if (!_savas_enerji_kullanilabilir_mi(maliyet)) {
        motor::console_line(motor::format("Elf Aurası için enerji yetmiyor. Maliyet: %d, enerji: %d, harcanan: %d",
                                          {maliyet, mevcut_enerji, savasta_kullanilan_enerji}));
        return;
    }
    if (!_savas_enerji_harca(maliyet))
        return;
    elf_aurasi_aktif = true;
    elf_aurasi_yildizi = std::clamp(yildiz, 1, 3);
    // No ring yet: each unit's ring comes with its next ring refresh.
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (a && kale_tarafi(*a))
            _elf_aurasi_askere_kalici_etki_uygula(*a);
    }
}

void Zarvenik::_elf_aurasini_sifirla()
{
    elf_aurasi_aktif = false;
    elf_aurasi_yildizi = 0;
}

int Zarvenik::_elf_aurasi_can_yenileme_al()
{
    if (!elf_aurasi_aktif || elf_aurasi_yildizi <= 0)
        return 0;
    return yetenek::yildiza_gore(AURA_IYILESMESI, elf_aurasi_yildizi);
}

int Zarvenik::_elf_aurasi_zirh_bonusunu_al()
{
    if (!elf_aurasi_aktif)
        return 0;
    return elf_aurasi_yildizi == 2 ? 5 : (elf_aurasi_yildizi >= 3 ? 10 : 0);
}

// ---- Aura hooks ----

void Zarvenik::_elf_aurasi_zirh_bonusunu_uygula(Asker& asker)
{
    if (kale_duello_modu) {
        _kale_duello_aura_zirh(asker);
        return;
    }
    if (!elf_aurasi_aktif || !kale_tarafi(asker))
        return;
    aura_zirhini_ver(*this, asker);
}

void Zarvenik::_elf_aurasi_askere_kalici_etki_uygula(Asker& asker)
{
    // The same armour through the same key, so it reaches a unit once whichever hook comes first.
    _elf_aurasi_zirh_bonusunu_uygula(asker);
    if (!kale_duello_modu && elf_aurasi_aktif && kale_tarafi(asker))
        _asker_yazisini_guncelle(asker);
}

void Zarvenik::_elf_aurasi_tur_baslat(const std::string& taraf)
{
    if (kale_duello_modu) {
        _kale_duello_aura_iyilestir(taraf);
        return;
    }
    if (!elf_aurasi_aktif || taraf != "kale"sv)
        return;
    const int iyilesme = _elf_aurasi_can_yenileme_al();
    if (iyilesme <= 0)
        return;
    const Asker& kaynak = yetenek::rapor_kaynagi("kale", "elf_aurasi");
    for (std::size_t i = 0; i < askerler.size(); ++i) {
        Asker* a = askerler[i].get();
        if (!a || a->oluyor || !kale_tarafi(*a))
            continue;
        aura_zirhini_ver(*this, *a);
        const int kazanc = std::max(0, std::min(iyilesme, a->max_can - a->can));
        a->can += kazanc;
        if (kazanc > 0)
            _savas_raporu_iyilesme_kaydet(kaynak, kazanc);
        _asker_yazisini_guncelle(*a);
        if (!kale_duello_hizli)
            _elf_aurasi_gorselini_guncelle(*a);
    }
}

void Zarvenik::_elf_aurasi_tur_etkisini_uygula()
{
    if (kale_duello_modu || !elf_aurasi_aktif)
        return;
    for (std::size_t i = 0; i < askerler.size(); ++i) {
        Asker* a = askerler[i].get();
        if (!a || a->oluyor || !kale_tarafi(*a))
            continue;
        _elf_aurasi_askere_kalici_etki_uygula(*a);
        if (!kale_duello_hizli)
            _elf_aura_gorseli_ekle(*a);
    }
    if (!kale_duello_hizli)
        _elf_aura_gorsellerini_guncelle();
}

void Zarvenik::_asi_elf_aurasini_uygula()
{
    if (asi_elf_aurasi_yildizi <= 0 || aktif_asi_komutan_irki != "elf")
        return;
    // Heal only: the rebel aura gives no armour, no ward and no ring.
    const int iyilesme = AURA_IYILESMESI[static_cast<std::size_t>(std::clamp(asi_elf_aurasi_yildizi, 1, 3) - 1)];
    const Asker& kaynak = yetenek::rapor_kaynagi("portal", "elf_aurasi");
    for (std::size_t i = 0; i < askerler.size(); ++i) {
        Asker* a = askerler[i].get();
        if (!a || a->oluyor || a->taraf != "portal"sv)
            continue;
        const int onceki = a->can;
        a->can = std::max(onceki, std::min(a->max_can, onceki + iyilesme));
        _savas_raporu_iyilesme_kaydet(kaynak, a->can - onceki);
        _asker_yazisini_guncelle(*a);
    }
}

// ---- Ring of the player's aura ----

std::string Zarvenik::_elf_aura_texture_yolunu_al()
{
    if (elf_aurasi_yildizi >= 3)
        return std::string(ELF_AURASI_3_GORSEL_DOSYASI);
    if (elf_aurasi_yildizi == 2)
        return std::string(ELF_AURASI_2_GORSEL_DOSYASI);
    return std::string(ELF_AURASI_1_GORSEL_DOSYASI);
}

motor::Vec2 Zarvenik::_elf_aura_olcegini_al(std::string_view asker_turu)
{
    return asker_turu == "yasli_agac"sv ? AGAC_HALKA_OLCEGI : HALKA_OLCEGI;
}

motor::Vec2 Zarvenik::_elf_aura_bel_ofseti_al(std::string_view asker_turu)
{
    return asker_turu == "yasli_agac"sv ? AGAC_HALKA_OFSETI : HALKA_OFSETI;
}

void Zarvenik::_elf_aurasi_gorselini_guncelle(Asker& asker)
{
    if (kale_duello_hizli)
        return;
    if (!elf_aurasi_aktif) {
        if (motor::CanvasItem* halka = asker.aura_gorseli.get())
            halka->hide();
        return;
    }
    _elf_aura_gorseli_ekle(asker);
}

void Zarvenik::_elf_aura_gorseli_ekle(Asker& asker)
{
    if (kale_duello_hizli || !elf_aurasi_aktif || !kale_tarafi(asker))
        return;
    if (asker.aura_gorseli.get()) {
        _elf_aura_gorselini_yerine_koy(asker);
        return;
    }
    auto yeni = std::make_unique<motor::Sprite2D>("ELF_AURA_HALKASI", _png_texture_yukle(_elf_aura_texture_yolunu_al()));
    yeni->set_centered(true);
    yeni->set_z_index(HALKA_KATMANI);
    yeni->set_modulate(HALKA_RENGI);
    auto* halka = Dil::kontrol_ekle(this, std::move(yeni));
    if (!halka)
        return;
    asker.aura_gorseli = motor::Weak<motor::CanvasItem>(halka);
    // The pulse belongs to the ring and dies with it.
    if (halka->is_inside_tree()) {
        if (motor::Tween* nabiz = motor::create_tween(halka)) {
            nabiz->set_loops(0);
            nabiz->tween_property(halka, motor::TweenProperty::Modulate,
                                  motor::Color{1.0f, 1.0f, 1.0f, HALKA_SONUK_ALFA}, HALKA_NABZI_SURESI);
            nabiz->tween_property(halka, motor::TweenProperty::Modulate,
                                  motor::Color{1.0f, 1.0f, 1.0f, HALKA_PARLAK_ALFA}, HALKA_NABZI_SURESI);
        }
    }
    _elf_aura_gorselini_yerine_koy(asker);
}

void Zarvenik::_elf_aura_gorselini_yerine_koy(Asker& asker)
{
    auto* halka = dynamic_cast<motor::Sprite2D*>(asker.aura_gorseli.get());
    if (!halka)
        return;
    // The ring follows the battlefield's zoom like the unit's own picture.
    const double zum = _savas_alani_yakinlastirmasi();
    halka->set_texture(_png_texture_yukle(_elf_aura_texture_yolunu_al()));
    halka->set_centered(true);
    halka->set_scale(_elf_aura_olcegini_al(asker.tur) * zum);
    halka->set_z_index(HALKA_KATMANI);
    halka->show();
    motor::Vec2 merkez;
    if (const motor::Control* hucre = _slot_node_al(std::max(1, asker.slot), std::max(1, asker.konum)))
        merkez = hucre->global_position() + _elf_aura_bel_ofseti_al(asker.tur) * zum;
    else
        merkez = _asker_ekran_merkezi_al(&asker) + HALKA_YEDEK_OFSETI;
    halka->set_position(to_local(merkez));
}

void Zarvenik::_elf_aura_gorsellerini_guncelle()
{
    for (std::size_t i = 0; i < askerler.size(); ++i) {
        if (Asker* a = askerler[i].get(); a && a->aura_gorseli.get())
            _elf_aura_gorselini_yerine_koy(*a);
    }
}

} // namespace oyun
