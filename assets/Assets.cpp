#include "assets/Assets.h"

#include <QtGlobal>

static void initAssets()
{
    Q_INIT_RESOURCE(assets);
}

namespace assets {

void load()
{
    initAssets();
}

}  // namespace assets
