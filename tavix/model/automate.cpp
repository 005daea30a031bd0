// Automation links: after each frame the show copies property whatfrom of
// widget idfrom to property whatto of widget idto, in the top dialog.
#include <utility>

#include "tavix/model/model.h"

void Tavix_automate(const std::string& idfrom_Str, const std::string& whatfrom_Str, const std::string& idto_Str,
                    const std::string& whatto_Str) {
    TAVIX_AUTOLINK link;
    link.idfrom_Str = idfrom_Str;
    link.idto_Str = idto_Str;
    link.whatfrom_Str = whatfrom_Str;
    link.whatto_Str = whatto_Str;
    tavix_top().autos.append(std::move(link));
}
