// Army progression module: shards, souls and stars of the race units.
#pragma once

#include "motor/controls.hpp"
#include "motor/variant.hpp"
#include "sahne/duzen_modulu.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace oyun {

class OrduGelisimi : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "gelisim/OrduGelisimi";

    explicit OrduGelisimi(Zarvenik& oyun) : DuzenModulu(oyun) {}

    motor::Dictionary _varsayilan_asker_gelisimi_al(int asker_indexi);
    void _asker_gelisimlerini_hazirla(const motor::Dictionary& kayitli_gelisimler = {});
    int _asker_listesindeki_indexi_al(const std::string& asker_turu);
    bool _asker_komutan_mi(const std::string& asker_turu);
    int _asker_yildizi_al(const std::string& asker_turu);
    bool _asker_acik_mi(const std::string& asker_turu);
    bool _ortak_parcayi_askere_aktar(const std::string& asker_turu, bool tumunu_aktar = false);
    bool _ortak_parcayi_askere_miktarli_aktar(const std::string& asker_turu, int istenen_miktar);
    bool _asker_parcalarini_ruha_cevir(const std::string& asker_turu);
    int _siradaki_yildiz_ruh_maliyeti_al(int mevcut_yildiz);
    bool _asker_yildizini_yukselt(const std::string& asker_turu);

private:
    // Saves the profile after a change; when the save fails, puts the unit's record and both pools back,
    // leaves the failure notice, reopens the army screen and answers false.
    bool _kaydet_ya_da_geri_al(const std::string& asker_turu, const motor::Dictionary& eski_kayit,
                               std::int64_t eski_asker_parcasi, std::int64_t eski_komutan_parcasi);
    // Moves min(istenen, pool) shards (the whole pool with tumunu_aktar) from the unit's pool into it.
    bool _parca_aktar(const std::string& asker_turu, std::int64_t istenen, bool tumunu_aktar);
};

} // namespace oyun
