// engine/net: the HTTP client, its exchanges and results, address helpers and the web view.
#pragma once

#include "engine/net/HttpClient.h"
#include "engine/net/HttpExchange.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"
#include "engine/net/Url.h"
#include "engine/net/WebView.h"
#include "engine/net/WebViewSystem.h"
