# The engine's headers that other layers may include, relative to src/engine. The rest are its own: outside the engine
# the compiler does not find them. A header listed here must include only listed headers.

# What scripts and content build on.
set(ZUL_ENGINE_HEADERS
  audio/audio_output.h audio/audio_source.h core/assets.h core/clock.h core/fail.h core/math.h core/random.h
  core/text.h devices.h engine.h gui/draw_list.h gui/gui.h gui/painter.h gui/screen_element.h gui/skin.h
  gui/text_layout.h input/input.h input/input_event.h input/key_bindings.h master/advertiser.h master/joiner.h
  master/master_client.h master/messages.h master/service_link.h net/address.h net/identity.h net/network.h
  net/peers.h net/remote_calls.h net/state_stream.h net/transport.h net/wire.h physics/collider.h physics/physics.h
  render/camera.h render/decal.h render/graphics.h render/image.h render/lights.h render/material.h render/mesh.h
  render/mesh_renderer.h render/particles.h render/text_mesh.h render/texture.h render/trail.h scene/animation.h
  scene/component.h scene/ref.h scene/routine.h scene/scene.h scene/scene_object.h scene/script.h scene/template.h
  store/store.h web/http.h
)

# The real devices, which only the programs hand to an engine.
set(ZUL_ENGINE_DEVICE_HEADERS
  net/udp_sockets.h platform/frame_pacer.h platform/offscreen.h platform/sdl_input.h platform/system.h
  platform/window.h render/display.h render/frame_stats.h store/database.h store/device_info.h store/file_storage.h
)
