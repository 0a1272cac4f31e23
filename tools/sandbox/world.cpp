/*
 * Keeps the channels in a deque and finds them by name, by search words or by one of their videos.
 * The constructor fills it from the samples, with their figures set for options_.made, while add
 * sets them for the present time. Lookups hand out pointers into the deque: appending leaves these
 * valid, but replacing a channel changes what they point at.
 */
#include "sandbox/world.h"

#include "sandbox/samples.h"

namespace vl::sandbox {
namespace {

bool mentionsAll(const QString& text, const QStringList& words) {
    // An empty word list counts as a match here, so search has to rule that case out itself.
    return std::ranges::all_of(words,
                               [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

QString names(const Channel& channel) {
    return channel.spec().title + " @" + channel.spec().handle;
}

QString everythingAbout(const Channel& channel) {
    const ChannelSpec& spec = channel.spec();
    return QStringList{names(channel), spec.bio, spec.category, spec.habits ? spec.habits->tags : QString()}
        .join(' ');
}

}  // namespace

World::World(Options options) : options_(std::move(options)) {
    for (ChannelSpec& spec : sampleChannels())
        channels_.emplace_back(std::move(spec), options_.seed, options_.made);
}

const Channel& World::add(ChannelSpec spec) {
    // Built before the lookup, because the match is made on the id that the new channel reports.
    Channel added(std::move(spec), options_.seed, now());
    const auto same = std::ranges::find(channels_, added.id(), &Channel::id);
    return same == channels_.end() ? channels_.emplace_back(std::move(added)) : *same = std::move(added);
}

const Channel* World::find(const QString& name) const {
    const QString bare = name.startsWith('@') ? name.mid(1) : name;
    const auto is = [&](const QString& known) { return known.compare(bare, Qt::CaseInsensitive) == 0; };
    // The first channel that matches in any of the three ways wins, so an earlier title beats a
    // later id.
    for (const Channel& channel : channels_) {
        if (is(channel.id()) || is(channel.spec().handle) || is(channel.spec().title))
            return &channel;
    }
    return nullptr;
}

std::vector<const Channel*> World::search(const QString& term) const {
    const QStringList words = term.simplified().split(' ', Qt::SkipEmptyParts);
    std::vector<const Channel*> found;
    for (const Channel& channel : channels_) {
        const bool isListed = channel.spec().kind != ChannelKind::Terminated;
        if (isListed && !words.isEmpty() && mentionsAll(everythingAbout(channel), words))
            found.push_back(&channel);
    }
    // The pair puts a match in the name before the follower count, and std::greater sorts
    // downwards. A channel with 10 followers and all words in its name thus precedes one with a
    // million that has them in its bio; ties keep the deque's order.
    std::ranges::stable_sort(found, std::greater(), [&](const Channel* channel) {
        return std::pair(mentionsAll(names(*channel), words), channel->spec().followers);
    });
    return found;
}

std::optional<World::Upload> World::findVideo(const QString& id) const {
    for (const Channel& channel : channels_) {
        // The video is copied into the result, while the channel is a pointer into the deque.
        if (const auto video = channel.videoWithId(id, now()))
            return Upload{&channel, *video};
    }
    return {};
}

QString World::avatarAddress(const Channel& channel) const {
    return address() + "/pictures/avatar/" + channel.id() + ".jpg";
}

QString World::thumbnailAddress(const Video& video) const {
    return address() + "/pictures/video/" + video.id + ".jpg";
}

QString World::watchAddress(const Video& video) const {
    return address() + "/watch?v=" + video.id;
}

}  // namespace vl::sandbox
