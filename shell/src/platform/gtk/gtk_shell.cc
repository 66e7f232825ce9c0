#include "platform/gtk/gtk_shell.h"

#include <libsoup/soup.h>

#include <cmath>
#include <utility>

#include "bridge.h"
#include "bridge_js.h"
#include "platform/gtk/x11_hotkeys.h"

namespace krelvane {
namespace {

constexpr char kScheme[] = "app";
constexpr char kBridgeChannel[] = "krelvane";

std::string ToString(std::string_view s) { return std::string(s); }

int ToPixels(double logical) { return static_cast<int>(std::lround(logical)); }

// Frees a heap std::string once WebKit is done with the bytes it lent.
void DeleteString(gpointer data) { delete static_cast<std::string*>(data); }

void FailRequest(WebKitURISchemeRequest* request, const char* why) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_FAILED, why);
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
}

void AnswerSchemeRequest(WebKitURISchemeRequest* request, gpointer data) {
  const auto* files = static_cast<const PackedFileSet*>(data);
  const char* path = webkit_uri_scheme_request_get_path(request);
  std::optional<Response> response;
  try {  // decompressing allocates; nothing may unwind into WebKit
    response = AnswerRequest(*files, path ? path : "");
  } catch (const std::exception&) {
    return FailRequest(request, "Out of memory while answering the request");
  }
  if (!response) return FailRequest(request, "The page document is missing");
  auto* body = new std::string(std::move(response->body));
  GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                             DeleteString, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  const std::string content_type = ToString(response->content_type);
  WebKitURISchemeResponse* answer = webkit_uri_scheme_response_new(
      stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(answer, 200, "OK");
  webkit_uri_scheme_response_set_content_type(answer, content_type.c_str());
  // Without an explicit header, fetch() in the page sees no content type.
  SoupMessageHeaders* headers =
      soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", content_type.c_str());
  webkit_uri_scheme_response_set_http_headers(answer, headers);
  webkit_uri_scheme_request_finish_with_response(request, answer);
  g_object_unref(answer);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

bool IsOwnPage(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  if (!uri) return false;
  const std::string_view u(uri);
  return u.starts_with(GtkShell::kOrigin) &&
         (u.size() == GtkShell::kOrigin.size() ||
          u[GtkShell::kOrigin.size()] == '/');
}

GdkPixbuf* MakeIcon(std::span<const uint8_t> rgba) {
  GBytes* bytes = g_bytes_new_static(rgba.data(), rgba.size());
  GdkPixbuf* icon = gdk_pixbuf_new_from_bytes(
      bytes, GDK_COLORSPACE_RGB, TRUE, 8, kWindowIconSide, kWindowIconSide,
      kWindowIconSide * 4);
  g_bytes_unref(bytes);
  return icon;
}

}  // namespace

// One top-level window with its web view and the page's bridge state.
class GtkPageWindow final : public Window {
 public:
  GtkPageWindow(GtkShell& shell, const WindowSettings& settings,
                WebKitWebContext* context, std::span<const uint8_t> icon)
      : shell_(shell), label_(settings.label) {
    window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
    g_object_ref_sink(window_);
    gtk_window_set_title(window_, ToString(settings.title).c_str());
    gtk_window_set_decorated(window_, settings.decorations);
    gtk_window_set_keep_above(window_, settings.always_on_top);
    gtk_window_set_skip_taskbar_hint(window_, settings.skip_taskbar);
    gtk_window_set_skip_pager_hint(window_, settings.skip_taskbar);
    gtk_window_set_accept_focus(window_, TRUE);
    gtk_window_set_focus_on_map(window_, settings.focus);
    if (GdkPixbuf* pixbuf = MakeIcon(icon)) {
      gtk_window_set_icon(window_, pixbuf);
      g_object_unref(pixbuf);
    }
    if (settings.center) {
      gtk_window_set_position(window_, GTK_WIN_POS_CENTER);
    } else if (settings.x && settings.y) {
      gtk_window_move(window_, ToPixels(*settings.x), ToPixels(*settings.y));
    }
    // A window that GTK calls resizable would follow the web view's natural
    // size; pinning min = max keeps the user out and lets the program resize.
    SetInnerSize({settings.width, settings.height});

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    WebKitUserScript* script = webkit_user_script_new(
        kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
    webkit_user_content_manager_register_script_message_handler_with_reply(
        content, kBridgeChannel, nullptr);
    g_signal_connect(content, "script-message-with-reply-received::krelvane",
                     G_CALLBACK(OnBridgeMessage), this);

    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context",
                                         context, "user-content-manager",
                                         content, nullptr));
    g_object_unref(content);
    WebKitSettings* web = webkit_web_view_get_settings(view_);
    webkit_settings_set_enable_javascript(web, TRUE);
    webkit_settings_set_enable_developer_extras(web, FALSE);
    webkit_settings_set_hardware_acceleration_policy(
        web, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    g_signal_connect(view_, "context-menu", G_CALLBACK(OnContextMenu), nullptr);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(OnDecidePolicy),
                     nullptr);
    g_signal_connect(view_, "load-changed", G_CALLBACK(OnLoadChanged), this);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    g_signal_connect(window_, "destroy", G_CALLBACK(OnDestroy), this);
    g_signal_connect(window_, "configure-event", G_CALLBACK(OnConfigured),
                     nullptr);

    const std::string url =
        std::string(GtkShell::kOrigin) + "/" + ToString(settings.url);
    webkit_web_view_load_uri(view_, url.c_str());
    if (!settings.visible) return;
    gtk_widget_show_all(GTK_WIDGET(window_));
    // Window managers may not focus a new window that skips the taskbar;
    // asking for activation gives it the keyboard as the record wants.
    if (settings.focus) gtk_window_present(window_);
  }

  ~GtkPageWindow() override {
    g_signal_handlers_disconnect_by_data(window_, this);
    if (!destroyed_) gtk_widget_destroy(GTK_WIDGET(window_));
    g_object_unref(window_);
  }

  const std::string& label() const override { return label_; }

  Status SetInnerSize(LogicalSize size) override {
    GdkGeometry hints{};
    hints.min_width = hints.max_width = ToPixels(size.width);
    hints.min_height = hints.max_height = ToPixels(size.height);
    gtk_window_set_geometry_hints(
        window_, nullptr, &hints,
        GdkWindowHints(GDK_HINT_MIN_SIZE | GDK_HINT_MAX_SIZE));
    gtk_window_resize(window_, hints.min_width, hints.min_height);
    // GTK would ask for the new size only at its next frame, up to a frame
    // period later; the player is watching the toggle, so ask now.
    gtk_container_check_resize(GTK_CONTAINER(window_));
    gdk_display_flush(gtk_widget_get_display(GTK_WIDGET(window_)));
    return Status::Ok();
  }

  Status SetIgnoreCursorEvents(bool ignore) override {
    if (!ignore) {
      gtk_widget_input_shape_combine_region(GTK_WIDGET(window_), nullptr);
      return Status::Ok();
    }
    cairo_region_t* nothing = cairo_region_create();
    gtk_widget_input_shape_combine_region(GTK_WIDGET(window_), nothing);
    cairo_region_destroy(nothing);
    return Status::Ok();
  }

  Status StartDragging() override {
    GdkWindow* gdk_window = gtk_widget_get_window(GTK_WIDGET(window_));
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (!gdk_window || !pointer)
      return Status::Error("The window cannot be dragged");
    GdkModifierType mask{};
    gdk_window_get_device_position(
        gdk_screen_get_root_window(gdk_window_get_screen(gdk_window)), pointer,
        nullptr, nullptr, &mask);
    // Starting a move after the release would glue the window to the pointer.
    if (!(mask & GDK_BUTTON1_MASK)) {
      return Status::Error("The primary mouse button is not pressed");
    }
    int x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    gtk_window_begin_move_drag(window_, 1, x, y, GDK_CURRENT_TIME);
    return Status::Ok();
  }

  // Calls the page's handlers subscribed to `event`, in subscription order.
  void Deliver(const std::string& event, const std::string& payload_json) {
    for (int64_t id : listeners_.HandlersOf(event)) {
      GVariantDict args;
      g_variant_dict_init(&args, nullptr);
      g_variant_dict_insert(&args, "event", "s", event.c_str());
      g_variant_dict_insert(&args, "id", "d", static_cast<double>(id));
      g_variant_dict_insert(&args, "payload", "s", payload_json.c_str());
      webkit_web_view_call_async_javascript_function(
          view_, "window.__krelvaneDeliver(event, id, payload);", -1,
          g_variant_dict_end(&args), nullptr, nullptr, nullptr, nullptr,
          nullptr);
    }
  }

 private:
  static gboolean OnBridgeMessage(WebKitUserContentManager*, JSCValue* value,
                                  WebKitScriptMessageReply* reply,
                                  gpointer data) {
    auto* self = static_cast<GtkPageWindow*>(data);
    char* json = jsc_value_to_json(value, 0);
    BridgePage page{self, IsOwnPage(self->view_), self->listeners_};
    const BridgeReply answer = HandleBridgeMessage(
        json ? std::string_view(json) : std::string_view("<not serialisable>"),
        page, self->shell_);
    g_free(json);
    if (!answer.ok) {
      webkit_script_message_reply_return_error_message(reply,
                                                       answer.text.c_str());
      return TRUE;
    }
    JSCValue* result = jsc_value_new_from_json(jsc_value_get_context(value),
                                               answer.text.c_str());
    webkit_script_message_reply_return_value(reply, result);
    g_object_unref(result);
    return TRUE;
  }

  static gboolean OnContextMenu(WebKitWebView*, WebKitContextMenu*, GdkEvent*,
                                WebKitHitTestResult*, gpointer) {
    return TRUE;  // an overlay has no browser menu
  }

  // The page never leaves the private origin (a dropped file, for one,
  // would otherwise replace it).
  static gboolean OnDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                                 WebKitPolicyDecisionType type, gpointer) {
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
      return FALSE;
    }
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(
            WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(
        webkit_navigation_action_get_request(action));
    const std::string_view target = uri ? uri : "";
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        target.starts_with(std::string(GtkShell::kOrigin) + "/")) {
      return FALSE;
    }
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }

  // A new document has a new bridge whose handler ids start again; the old
  // document's subscriptions must not reach it.
  static void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event,
                            gpointer data) {
    if (event == WEBKIT_LOAD_COMMITTED) {
      static_cast<GtkPageWindow*>(data)->listeners_.Clear();
    }
  }

  // The window manager has applied a new size. GTK would hand it to the web
  // view at its next frame, up to a frame period later; handing it over as
  // soon as GTK has taken it lets the page draw at the new size a frame sooner.
  // Moves, a drag's many among them, leave the size alone and need nothing.
  static gboolean OnConfigured(GtkWidget* window, GdkEvent* event, gpointer) {
    if (event->configure.width == gtk_widget_get_allocated_width(window) &&
        event->configure.height == gtk_widget_get_allocated_height(window)) {
      return FALSE;
    }
    g_idle_add_full(
        G_PRIORITY_HIGH,
        [](gpointer data) -> gboolean {
          gtk_container_check_resize(GTK_CONTAINER(data));
          return G_SOURCE_REMOVE;
        },
        g_object_ref(window), g_object_unref);
    return FALSE;
  }

  static void OnDestroy(GtkWidget*, gpointer data) {
    auto* self = static_cast<GtkPageWindow*>(data);
    self->destroyed_ = true;
    self->shell_.RequestExit(0);
  }

  GtkShell& shell_;
  std::string label_;
  GtkWindow* window_ = nullptr;    // owned (one reference)
  WebKitWebView* view_ = nullptr;  // owned by window_
  EventListeners listeners_;
  bool destroyed_ = false;
};

std::unique_ptr<GtkShell> GtkShell::Create(const ApplicationSettings& settings,
                                           const PackedFileSet& files,
                                           Status* error) {
  if (!gtk_init_check(nullptr, nullptr)) {
    *error = Status::Error("cannot open the display (is DISPLAY set?)");
    return nullptr;
  }
  std::unique_ptr<X11HotkeyService> hotkeys;
  *error = X11HotkeyService::Open(
      gdk_display_get_name(gdk_display_get_default()), &hotkeys);
  if (!error->ok()) return nullptr;
  return std::unique_ptr<GtkShell>(
      new GtkShell(settings, files, std::move(hotkeys)));
}

GtkShell::GtkShell(const ApplicationSettings& settings,
                   const PackedFileSet& files,
                   std::unique_ptr<HotkeyService> hotkeys)
    : settings_(settings), files_(files), hotkeys_(std::move(hotkeys)) {
  // The page's script is small: JavaScriptCore's optimising tiers cost the
  // web process memory and win it nothing. WebKit's processes inherit these.
  g_setenv("JSC_useDFGJIT", "0", FALSE);
  g_setenv("JSC_useFTLJIT", "0", FALSE);
  // WebKit's timer-paced frames show the panel about a frame sooner after a
  // resize than its default pacing does (bench/toggle.mjs), at no idle cost.
  g_setenv("WEBKIT_FORCE_VBLANK_TIMER", "1", FALSE);
  const std::string id = ToString(settings.identifier);
  gchar* data = g_build_filename(g_get_user_data_dir(), id.c_str(), nullptr);
  gchar* cache = g_build_filename(g_get_user_cache_dir(), id.c_str(), nullptr);
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
      "base-data-directory", data, "base-cache-directory", cache, nullptr);
  g_free(data);
  g_free(cache);
  context_ = webkit_web_context_new_with_website_data_manager(manager);
  g_object_unref(manager);
  // One page that never navigates, whose files are answered from memory: no
  // back-forward cache to fill, and no reason to keep the decoded pictures of
  // discarded list rows (a few MB each) in the memory cache (bench/soak.mjs).
  webkit_web_context_set_cache_model(context_,
                                     WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_register_uri_scheme(context_, kScheme, AnswerSchemeRequest,
                                         const_cast<PackedFileSet*>(&files_),
                                         nullptr);
}

GtkShell::~GtkShell() {
  windows_.clear();
  g_object_unref(context_);
}

Status GtkShell::Run(const SetupStep& setup, int* exit_code) {
  struct Ready {
    GtkShell* shell;
    const SetupStep* setup;
  } ready{this, &setup};
  g_idle_add_full(
      G_PRIORITY_HIGH,
      [](gpointer data) -> gboolean {
        auto* r = static_cast<Ready*>(data);
        r->shell->OnReady(*r->setup);
        return G_SOURCE_REMOVE;
      },
      &ready, nullptr);
  running_ = true;
  gtk_main();
  running_ = false;
  *exit_code = exit_code_;
  return failure_;
}

void GtkShell::OnReady(const SetupStep& setup) {
  CreateWindows();
  Status status = setup(*this);
  if (!status.ok()) Quit(1, std::move(status));
}

// GTK cannot fail to make a window, so there is no failure to pass on.
void GtkShell::CreateWindows() {
  for (const WindowSettings& record : settings_.windows) {
    if (!record.create) continue;
    windows_.push_back(std::make_unique<GtkPageWindow>(*this, record, context_,
                                                       settings_.window_icon));
  }
}

Window* GtkShell::FindWindow(std::string_view label) {
  for (const auto& window : windows_) {
    if (window->label() == label) return window.get();
  }
  return nullptr;
}

void GtkShell::RequestExit(int code) { Quit(code, Status::Ok()); }

void GtkShell::Quit(int code, Status failure) {
  if (!running_) std::exit(code);
  if (quitting_) return;  // the first request decides
  quitting_ = true;
  exit_code_ = code;
  failure_ = std::move(failure);
  gtk_main_quit();
}

void GtkShell::Emit(std::string_view event, std::string_view payload_json) {
  struct Pending {
    GtkShell* shell;
    std::string event;
    std::string payload;
  };
  // Events may come from any thread; pages live on the main thread.
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        auto* p = static_cast<Pending*>(data);
        p->shell->EmitOnMainThread(p->event, p->payload);
        return G_SOURCE_REMOVE;
      },
      new Pending{this, std::string(event), std::string(payload_json)},
      [](gpointer data) { delete static_cast<Pending*>(data); });
}

void GtkShell::EmitOnMainThread(const std::string& event,
                                const std::string& payload) {
  for (const auto& window : windows_) window->Deliver(event, payload);
}

std::unique_ptr<PlatformShell> CreatePlatformShell(
    const ApplicationSettings& settings, const PackedFileSet& files,
    Status* error) {
  return GtkShell::Create(settings, files, error);
}

// A modal dialog: the process has no console a user would look at.
void ShowFatalError(const std::string& title, const std::string& message) {
  if (!gdk_display_get_default()) return;
  GtkWidget* dialog =
      gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                             GTK_BUTTONS_CLOSE, "%s", message.c_str());
  gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  gtk_window_set_keep_above(GTK_WINDOW(dialog), TRUE);
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace krelvane
