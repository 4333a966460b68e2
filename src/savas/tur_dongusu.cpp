// The turn loop: one whole turn of both sides as one coroutine, the queue of pressed turns, the player's
// spawn phase, the enemy wave step and one side's pass over its units.
#include "motor/clock.hpp"
#include "motor/console.hpp"
#include "motor/format.hpp"
#include "motor/scene_tree.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <string_view>

namespace oyun {

// Type and side tests compare against views: a length check settles most of them without a byte compare.
using namespace std::string_view_literals;

namespace {

// A castle duel ends after this many enemy turns at the latest, by building health.
constexpr int KALE_DUELLO_TUR_SINIRI = 120;

bool listede(const motor::Array& liste, int deger)
{
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].is_number() && liste[i].as_int() == deger)
            return true;
    }
    return false;
}

} // namespace

motor::Task<void> Zarvenik::tur_bitir()
{
    if (oyun_bitti)
        co_return;
    if (tur_isleniyor) {
        // A running turn is never re-entered: a competition battle refuses the press, any other queues it.
        if (pvp_savasi_aktif) {
            motor::console_line("Rakip turu sürüyor; tur isteği yok sayıldı.");
        } else if (bekleyen_pve_tur_sayisi < MAX_BEKLEYEN_PVE_TURU) {
            ++bekleyen_pve_tur_sayisi;
        } else {
            motor::console_line(
                motor::format("PvE tur kuyruğu dolu. Bekleyen tur: %d", {bekleyen_pve_tur_sayisi}));
        }
        _tur_kuyrugu_gorunumunu_guncelle();
        co_return;
    }

    tur_isleniyor = true;
    _tur_kuyrugu_gorunumunu_guncelle();
    aktif_tur_baslangic_ms = static_cast<std::int64_t>(motor::clock().ticks_msec());

    kale_duello_bos_sure = 0.0;
    if (kale_duello_modu) {
        _kale_tekrar_kaydet();
        ++kale_duello_tur;
        if (kale_duello_otomatik)
            slota_secilecek_asker.clear();
    }

    // Player half.
    co_await _mevcut_askerleri_yurut("kale");
    if (oyun_bitti)
        co_return;
    co_await _tur_bekle(TUR_TARAF_ARASI_BEKLEME);
    if (oyun_bitti)
        co_return;

    co_await _oyuncu_askerlerini_cikar();
    if (test_savasi_aktif)
        _test_bot_askerlerini_cikar("kale");
    if (oyun_bitti)
        co_return;
    co_await _tur_bekle(TUR_TARAF_ARASI_BEKLEME);
    if (oyun_bitti)
        co_return;

    // Enemy half.
    ++bot_turu;
    _viking_ofke_sayacini_azalt("portal");
    co_await _fransiz_kaos_tur_baslat("portal");
    if (oyun_bitti)
        co_return;
    co_await _mevcut_askerleri_yurut("portal");
    if (oyun_bitti)
        co_return;
    co_await _tur_bekle(TUR_TARAF_ARASI_BEKLEME);
    if (oyun_bitti)
        co_return;

    _bot_dalgasini_cikar();
    if (oyun_bitti)
        co_return;
    co_await _tur_bekle(TUR_DALGA_SONU_BEKLEME);
    if (oyun_bitti)
        co_return;

    // Upkeep.
    _enerji_arttir(tur_basina_enerji_artisi);
    if (test_savasi_aktif)
        _test_bot_enerjilerini_arttir();
    _elf_aurasi_tur_etkisini_uygula();

    if (kale_duello_modu && bot_turu >= KALE_DUELLO_TUR_SINIRI) {
        const char* kazanan = ork_kale_cani > osmanli_portal_cani   ? "kale"
                              : ork_kale_cani < osmanli_portal_cani ? "portal"
                                                                    : "berabere";
        _kale_duello_bitir(kazanan, Dil::cevir("120 tur sınırı; kalan kale canları karşılaştırıldı."));
        co_return;
    }
    if (_enerji_tukenmesi_savas_sonucunu_kontrol_et())
        co_return;

    if (!kale_duello_hizli) {
        const auto sure = static_cast<std::int64_t>(motor::clock().ticks_msec()) - aktif_tur_baslangic_ms;
        motor::console_trace(motor::format("Tur süresi: %d ms", {sure}));
    }
    aktif_tur_baslangic_ms = -1;

    if (!pvp_savasi_aktif && bekleyen_pve_tur_sayisi > 0) {
        --bekleyen_pve_tur_sayisi;
        _tur_kuyrugu_gorunumunu_guncelle();
        // The next turn starts after this frame's processing, never nested in this one.
        motor::SceneTree* agac = tree();
        if (agac) {
            agac->call_deferred([this] { _siradaki_pve_turunu_baslat(); }, this);
            co_return;
        }
        // Outside a tree nothing would run the deferred call: drop the queue instead of locking the button.
        bekleyen_pve_tur_sayisi = 0;
    }
    tur_isleniyor = false;
    _tur_kuyrugu_gorunumunu_guncelle();
}

void Zarvenik::_siradaki_pve_turunu_baslat()
{
    if (oyun_bitti) {
        bekleyen_pve_tur_sayisi = 0;
        return;
    }
    tur_isleniyor = false;
    motor::spawn(this, tur_bitir());
}

motor::Task<void> Zarvenik::_oyuncu_askerlerini_cikar()
{
    // The lanes as they stood when the phase began; each lane's order is read again at its own turn, since
    // the waits between spawns let input run.
    const motor::Array seritler = slota_secilecek_asker.keys();
    for (std::size_t i = 0; i < seritler.size() && !oyun_bitti; ++i) {
        const motor::Variant* secim = slota_secilecek_asker.find(seritler[i]);
        if (!secim || !secim->is_string())
            continue;
        const std::string asker_turu = secim->as_string();
        const int slot = static_cast<int>(seritler[i].as_int());
        const int maliyet = _asker_enerji_maliyetini_al(asker_turu);
        const int yildiz = _asker_yildizi_al(asker_turu);
        if (yildiz <= 0) {
            motor::console_line("Kilitli asker çıkarılamaz: " + asker_turu);
            continue;
        }
        if (!_savas_enerji_kullanilabilir_mi(maliyet))
            continue;
        if (asker_turu == "elf_aurasi") {
            _elf_aurasini_aktif_et(yildiz);
            _enerji_gorunumunu_guncelle();
            co_await _tur_bekle(TUR_SPAWN_ARASI_BEKLEME);
            continue;
        }
        // An occupied entry cell costs nothing.
        if (_slot_dolu_mu(slot, 1))
            continue;
        if (!_savas_enerji_harca(maliyet))
            continue;
        _asker_cikar(asker_turu, slot, "kale", yildiz);
        co_await _tur_bekle(TUR_SPAWN_ARASI_BEKLEME);
    }
    // Every choice is spent or dropped: the player chooses again for the next turn.
    slota_secilecek_asker.clear();
    _slot_gorunumunu_guncelle();
}

void Zarvenik::_bot_dalgasini_cikar()
{
    if (test_savasi_aktif && (test_savas_turu == "pvp" || test_savas_turu == "kale")) {
        _test_bot_askerlerini_cikar("portal");
        return;
    }
    if (kale_baskini_aktif) {
        _kale_baskini_dalgasini_cikar();
        return;
    }
    if (harita_bossu_aktif) {
        if (aktif_harita_boss_turu == "kizilkan_karinca")
            _kizilkan_karinca_takviye_kontrol_et();
        return;
    }
    if (oyun_bitti)
        return;
    if (bot_turu <= toplam_bot_dalga_turu && listede(aktif_dalga_turlari, bot_turu)) {
        const int yildiz = listede(uc_yildizli_dalga_turlari, bot_turu)    ? 3
                           : listede(iki_yildizli_dalga_turlari, bot_turu) ? 2
                                                                           : 1;
        bot_dalga_kuyrugu.push_back(_bot_dalgasi_olustur(bot_turu, yildiz));
    }
    _bekleyen_bot_dalgasini_cikarmayi_dene();
}

motor::Task<void> Zarvenik::_mevcut_askerleri_yurut(std::string taraf)
{
    if (taraf == "portal"sv)
        _asi_elf_aurasini_uygula();
    _elf_aurasi_tur_baslat(taraf);
    co_await _nekromansir_tur_baslat(taraf);

    // Units spawned during the pass are not in the copy and do not act in it.
    const std::vector<std::shared_ptr<Asker>> kopya = askerler;
    // Records keep their order in askerler, so each one is looked for from where the last one stood.
    std::size_t imlec = 0;
    for (const std::shared_ptr<Asker>& asker : kopya) {
        if (oyun_bitti)
            co_return;
        if (!asker || asker->taraf.empty())
            continue;
        std::size_t i = imlec;
        while (i < askerler.size() && askerler[i] != asker)
            ++i;
        if (i == askerler.size()) {
            if (!askerler_icinde_mi(asker.get()))
                continue;
            asker_yeri_ipucu = 0;
        } else {
            imlec = i + 1;
            asker_yeri_ipucu = i;
        }
        co_await _askerin_turunu_oynat(asker, taraf);
    }
}

bool Zarvenik::asker_sirada_mi(const Asker& a) const
{
    if (oyun_bitti || a.oluyor)
        return false;
    return askerler_icinde_mi(&a);
}

motor::Task<void> Zarvenik::_askerin_turunu_oynat(const std::shared_ptr<Asker>& asker,
                                                  const std::string& taraf)
{
    // Poison and burns tick for both sides, before the side filter. Most units have neither, and in the
    // other side's pass nothing else befalls them: those get no coroutine frame at all.
    motor::Task<bool> zehir = _kobra_zehir_hasarini_uygula(asker);
    if (zehir.valid())
        return _askerin_tikten_sonra_oynat(asker, taraf, std::move(zehir), true);
    if (!asker_sirada_mi(*asker))
        return {};
    motor::Task<bool> yanik = _kul_yanigi_hasarini_uygula(asker);
    if (yanik.valid())
        return _askerin_tikten_sonra_oynat(asker, taraf, std::move(yanik), false);
    if (!asker_sirada_mi(*asker) || asker->taraf != taraf)
        return {};
    return _askerin_eylemini_oynat(asker);
}

motor::Task<void> Zarvenik::_askerin_tikten_sonra_oynat(const std::shared_ptr<Asker>& asker,
                                                        const std::string& taraf, motor::Task<bool> tik,
                                                        bool yanik_sirada)
{
    // A tick that killed the unit ends its place in the pass.
    if (co_await std::move(tik) || !asker_sirada_mi(*asker))
        co_return;
    if (yanik_sirada) {
        motor::Task<bool> yanik = _kul_yanigi_hasarini_uygula(asker);
        if (yanik.valid() && co_await std::move(yanik))
            co_return;
        if (!asker_sirada_mi(*asker))
            co_return;
    }
    if (asker->taraf != taraf)
        co_return;
    co_await _askerin_eylemini_oynat(asker);
}

motor::Task<void> Zarvenik::_askerin_eylemini_oynat(const std::shared_ptr<Asker>& asker)
{
    Asker& a = *asker;
    // After every awaited step: the battle may be over, or the unit dead or dying. Its last known place in
    // askerler is tried first, starting from where the pass found it; the list only ever moves a record
    // towards the front.
    std::size_t yer = asker_yeri_ipucu;
    const auto gecerli = [this, &a, &yer] {
        if (oyun_bitti || a.oluyor)
            return false;
        if (yer < askerler.size() && askerler[yer].get() == &a)
            return true;
        for (std::size_t i = 0; i < askerler.size(); ++i) {
            if (askerler[i].get() == &a) {
                yer = i;
                return true;
            }
        }
        return false;
    };

    // A hook with nothing to do answers with an empty task: false, with no frame to await.
    motor::Task<bool> kanca;
    bool kullanildi = false;

    _zirhli_ork_tur_sayaci_arttir(a);
    kullanildi = false;
    if ((kanca = _dehset_altinda_rastgele_saldir(asker)).valid())
        kullanildi = co_await std::move(kanca);
    if (kullanildi || !gecerli())
        co_return;
    co_await _olu_saman_tur_etkisini_uygula(asker);
    if (!gecerli())
        co_return;
    co_await _ruh_emici_tur_etkisini_uygula(asker);
    if (!gecerli())
        co_return;
    co_await _dehset_lordu_ozel_tur_baslat(asker);
    if (!gecerli())
        co_return;
    co_await _azap_lordu_ozel_tur_baslat(asker);
    if (!gecerli())
        co_return;
    if (_asker_korku_altinda_mi(a))
        co_return;
    const bool kilitli = _asker_hareket_kilitli_mi(a);

    kullanildi = false;
    if ((kanca = _boss_ozel_tur_baslat(asker)).valid())
        kullanildi = co_await std::move(kanca);
    if (kullanildi || !gecerli())
        co_return;
    kullanildi = false;
    if ((kanca = _atli_ork_ozel_tur_baslat(asker)).valid())
        kullanildi = co_await std::move(kanca);
    if (kullanildi || !gecerli())
        co_return;
    co_await _tecrubeli_ork_ozel_tur_baslat(asker);
    if (!gecerli())
        co_return;
    kullanildi = false;
    if ((kanca = _atli_okcu_ozel_tur_baslat(asker)).valid())
        kullanildi = co_await std::move(kanca);
    if (kullanildi || !gecerli())
        co_return;
    kullanildi = false;
    if ((kanca = _tokatci_ozel_tur_baslat(asker)).valid())
        kullanildi = co_await std::move(kanca);
    if (kullanildi || !gecerli())
        co_return;
    kullanildi = false;
    if ((kanca = _uc_yildiz_ozel_tur_baslat(asker)).valid())
        kullanildi = co_await std::move(kanca);
    if (!gecerli())
        co_return;
    if (kullanildi) {
        co_await _uc_yildiz_ozel_tur_bitir(asker);
        co_return;
    }
    kullanildi = false;
    if ((kanca = _yasli_agac_ozel_tur_baslat(asker)).valid())
        kullanildi = co_await std::move(kanca);
    if (kullanildi || !gecerli())
        co_return;

    if (kilitli) {
        // A locked unit fights only soldiers in reach; it never walks and never strikes a building.
        if (std::shared_ptr<Asker> hedef = _hedef_bul(asker))
            co_await _saldiri_yap(asker, hedef);
    } else if (a.hareket <= 0) {
        if (a.tur == "kizilkan_kobra_yilani"sv) {
            co_await _kizilkan_kobra_ozel_tur_baslat(asker);
            if (!gecerli())
                co_return;
            if (std::shared_ptr<Asker> hedef = _harita_boss_hedef_bul(asker))
                co_await _saldiri_yap(asker, hedef);
        } else if (_ana_bina_menzilinde_mi(a)) {
            co_await _ana_binaya_saldir(asker);
        } else if (std::shared_ptr<Asker> hedef = _hedef_bul(asker)) {
            co_await _saldiri_yap(asker, hedef);
        }
    } else {
        for (int adim = 0; adim < a.hareket; ++adim) {
            if (oyun_bitti)
                co_return;
            if (!gecerli())
                break;
            // The building is preferred over a soldier whenever both are in reach; one attack per action.
            if (_ana_bina_menzilinde_mi(a)) {
                co_await _ana_binaya_saldir(asker);
                break;
            }
            if (std::shared_ptr<Asker> hedef = _hedef_bul(asker)) {
                co_await _saldiri_yap(asker, hedef);
                break;
            }
            const int sonraki = a.konum + a.yon;
            if (sonraki < 1 || sonraki > SLOT_KONUM_SAYISI || _slot_dolu_mu(a.slot, sonraki))
                break;
            a.konum = sonraki;
            _askeri_yerine_koy(a);
            _asker_yazisini_guncelle(a);
            co_await _tur_bekle(TUR_HAREKET_ADIM_BEKLEME);
            if (!gecerli())
                break;
            if (_ana_bina_menzilinde_mi(a)) {
                co_await _ana_binaya_saldir(asker);
                break;
            }
            if (std::shared_ptr<Asker> hedef = _hedef_bul(asker)) {
                co_await _saldiri_yap(asker, hedef);
                break;
            }
        }
    }
    if (!gecerli())
        co_return;

    // End of an action that reached attack or walking.
    _zirhli_ork_tur_sonu_iyilesme_kontrol_et(asker);
    co_await _uc_yildiz_ozel_tur_bitir(asker);
}

} // namespace oyun
